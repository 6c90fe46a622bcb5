// A program made of one tutor layer, taken whole, and the libraries it
// declares: it links only when the layer calls nothing else.
int main() {
  return 0;
}
