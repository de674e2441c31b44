/*
 * Keeps each secret in a file of its own, sealed under one shared key file in the same folder. The
 * name picks the file and also goes into `seal` and `unseal`, so both must get the same one.
 */
#include "platform/storage/CredentialStore.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/files/Directories.hpp"
#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

namespace {

std::filesystem::path folder() {
    return Directories::instance().storage / "credentials";
}

std::filesystem::path secretFile(std::string_view name) {
    return folder() / (percentEncode(name) + ".secret");
}

std::optional<Bytes> readKey() {
    auto key = readFile(folder() / "key");
    return key && key->size() == cipherKeySize ? key : std::nullopt;
}

// Only writing makes a key; reading never does. A new key in place of a lost or wrong-sized one
// cannot open secrets sealed before.
Bytes readOrMakeKey() {
    if (auto key = readKey())
        return *key;
    Bytes key = secureRandomBytes(cipherKeySize);
    writeFile(folder() / "key", key, FileAccess::OwnerOnly);
    return key;
}

} // namespace

std::optional<std::string> CredentialStore::read(std::string_view name) {
    try {
        const auto sealed = readFile(secretFile(name));
        if (!sealed)
            return std::nullopt;
        // Without a usable key, or when `unseal` refuses, control falls through to the report. A
        // secret that was never set has returned above, unreported.
        if (const auto key = readKey())
            if (const auto secret = unseal(*key, *sealed, name))
                return std::string(asText(*secret));
        Diagnostics::problem(fmt::format("The credential \"{}\" is damaged", name));
    } catch (const std::runtime_error& error) {
        Diagnostics::problem(fmt::format("Cannot read a credential: {}", error.what()));
    }
    return std::nullopt;
}

bool CredentialStore::write(std::string_view name, std::string_view secret) {
    try {
        // Removing a file that is not there is no error, so clearing an unset secret gives true.
        if (secret.empty())
            std::filesystem::remove(secretFile(name));
        else
            writeFile(secretFile(name), seal(readOrMakeKey(), asBytes(secret), name), FileAccess::OwnerOnly);
        return true;
    } catch (const std::runtime_error& error) {
        Diagnostics::problem(fmt::format("Cannot store a credential: {}", error.what()));
        return false;
    }
}

} // namespace ruvid::platform
