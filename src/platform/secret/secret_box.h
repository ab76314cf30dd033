#pragma once

#include <QString>

#include <optional>

namespace kovanta {

/// Protects passwords that the program must be able to read back, under a random key kept in a file of its own.
class SecretBox
{
public:
    /// The key file is made when the first password is protected.
    explicit SecretBox(QString keyPath) : m_keyPath(std::move(keyPath)) {}

    /// A text fit for a settings file; an empty password stays empty. Throws when the key cannot be read or made.
    QString protect(const QString& password) const;
    /// The password; a text that is not in the protected form is the password itself. Nothing when the text was
    /// changed, or protected under another key.
    std::optional<QString> reveal(const QString& stored) const;

private:
    void createKey() const;
    std::optional<QByteArray> key() const;

    QString m_keyPath;
};

} // namespace kovanta
