# cmake -DSTAGE=... -DOUT=... -DPROGRAMS=a,b -DSTRIP=strip [-DIMAGE=file.img]
#       -P make_master.cmake
# Writes the master: the directory a supervisor puts on a floppy (or a small
# RAM disk, or a floppy image for a virtual machine) and runs setup from. It
# holds the stripped programs and modules, setup among them, and the data
# files that setup copies, and it must fit setup's floppy test: at most
# 2,000,000 bytes. With IMAGE it is also written into a FAT floppy image
# (mtools: mformat, mcopy), 1.44 MB while it fits, else 1.92 MB.
set(limit 2000000)
foreach(required STAGE OUT PROGRAMS STRIP)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "make_master.cmake needs -D${required}=...")
  endif()
endforeach()

string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND "${STRIP}" -o "${OUT}/${program}" "${STAGE}/${program}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${STAGE}/${program}")
  endif()
endforeach()
# The data, named one by one: nothing a run left in the stage goes on the master.
file(GLOB files "${STAGE}/unk[0-9][0-9].txt")
foreach(name cclasses.txt mainmenu.txt titles.txt vantolis.ini user.txt host.ini vantolis.doc)
  if(EXISTS "${STAGE}/${name}")
    list(APPEND files "${STAGE}/${name}")
  endif()
endforeach()
file(COPY ${files} DESTINATION "${OUT}")

file(GLOB written "${OUT}/*")
set(total 0)
foreach(file IN LISTS written)
  file(SIZE "${file}" size)
  math(EXPR total "${total} + ${size}")
endforeach()
if(total GREATER limit)
  message(FATAL_ERROR "the master holds ${total} bytes, more than setup's ${limit} for a floppy")
endif()
message(STATUS "Master ${OUT}: ${total} bytes (setup accepts at most ${limit})")

if(DEFINED IMAGE)
  # A 1.44 MB disk holds 1,457,664 bytes of files. A larger master (the full
  # course) goes on a 1.92 MB disk of 80 tracks, 2 heads and 24 sectors
  # (1,966,080 bytes): still a floppy to setup, which refuses a drive of more
  # than 2,000,000 bytes, as a 2.88 MB disk would be.
  set(geometry -f 1440)
  set(format_name "1.44 MB")
  if(total GREATER 1400000)
    set(geometry -t 80 -h 2 -s 24)
    set(format_name "1.92 MB")
  endif()
  file(REMOVE "${IMAGE}")
  execute_process(COMMAND mformat -i "${IMAGE}" -C ${geometry} -v VANTOLIS ::
                  RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND mcopy -i "${IMAGE}" -p ${written} :: RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "could not write the floppy image ${IMAGE}")
  endif()
  message(STATUS "Floppy image: ${IMAGE} (${format_name})")
endif()
