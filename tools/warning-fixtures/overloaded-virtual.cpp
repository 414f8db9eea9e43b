// An override with other parameters hides the base's virtual instead of replacing it.
struct TBase {
    virtual ~TBase() = default;
    virtual int Value(int a) { return a; }
};
struct TDerived : TBase {
    virtual int Value(long a) { return int(a) + 1; }
};

int Read(TDerived& d) {
    return d.Value(1L);
}
