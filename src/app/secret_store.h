#pragma once
// Passwords kept the way the desktop keeps them: in its secret service (through QtKeychain) when one answers
// on the session bus. Behind an interface, so that tests, which run without a secret service, use a fake.

#include <QString>

#include <memory>
#include <optional>

class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    // The secret kept under Name: empty when the service keeps none, nothing when no service answers.
    virtual std::optional<QString> Read(const QString& Name) = 0;
    // Keeps Secret under Name (an empty one removes it); false when no service answers.
    virtual bool Write(const QString& Name, const QString& Secret) = 0;
};

// The store the program uses: the desktop's unless another was set.
ISecretStore& SecretStore();
// Another store (a test's); nullptr returns to the desktop's.
void SetSecretStore(std::unique_ptr<ISecretStore> Store);
