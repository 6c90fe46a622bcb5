# Every project target links vantolis_options: warnings are errors everywhere.
add_library(vantolis_options INTERFACE)
target_compile_options(vantolis_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough
  -Werror)
if(VANTOLIS_SANITIZE)
  target_compile_options(vantolis_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vantolis_options INTERFACE -fsanitize=address,undefined)
endif()
