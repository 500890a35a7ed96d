#include "db/passwords.h"

#include "common/text.h"
#include "db/setup_row.h"

#include <sodium.h>

#include <array>

namespace zovrek {

namespace {

constexpr unsigned long long hashPasses = 3;
constexpr std::size_t hashMemory = std::size_t{32} << 20;

void startSodium()
{
    if (sodium_init() < 0)
        throw Error("The password library could not be started.");
}

} // namespace

QString userKindName(UserKind kind)
{
    return std::array{"SUPERVISOR", "DEPOSIT", "DELIVERY", "GENERAL"}.at(static_cast<int>(kind));
}

std::string passwordColumn(UserKind kind)
{
    return "PASSWORD" + std::to_string(static_cast<int>(kind) + 1);
}

QString storedPassword(const QString& password)
{
    const QByteArray text = upperName(password).toUtf8();
    if (text.isEmpty())
        return "";
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, text.constData(), text.size(), hashPasses, hashMemory) != 0)
        throw Error("Out of memory while protecting the password.", ENOMEM);
    return hash;
}

bool passwordMatches(Database& db, UserKind kind, const QString& entry)
{
    const Record setup = readSetup(db, passwordColumn(kind));
    if (setup[0].isNull())
        return false;
    const QByteArray stored = setup[0].bytes(), text = entry.toUpper().toUtf8();
    if (stored.isEmpty())
        return text.isEmpty();
    startSodium();
    return crypto_pwhash_str_verify(stored.constData(), text.constData(), text.size()) == 0;
}

} // namespace zovrek
