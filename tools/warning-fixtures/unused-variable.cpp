// A local made and never read.
int Answer() {
    int unused = 6;
    return 7;
}
