// An else that reads as the outer if's but belongs to the inner one.
int Sign(int a, int b) {
    int s = 0;
    if (a > 0)
        if (b > 0)
            s = 1;
        else
            s = -1;
    return s;
}
