// An object deleted through a polymorphic class without a virtual destructor.
class TCounted {
public:
    virtual int Release() {
        delete this;
        return 0;
    }
};

int Drop(TCounted* c) {
    return c->Release();
}
