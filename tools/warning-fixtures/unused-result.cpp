// A wait whose outcome nobody looks at.
[[nodiscard]] bool WaitFor(int ms) {
    return ms > 0;
}

void Step() {
    WaitFor(100);
}
