#pragma once

#include <QString>

namespace zovrek {

class Database;

// In the order of the setup row's columns PASSWORD1 to PASSWORD4.
enum class UserKind { Supervisor, Deposit, Delivery, General };

inline constexpr int longestPassword = 12;

QString userKindName(UserKind kind);
std::string passwordColumn(UserKind kind);

// What the setup row keeps of a password: a salted hash of the trimmed, upper-cased text, or the empty text
// for an empty password.
QString storedPassword(const QString& password);

// The entry counts without regard to case, but is not trimmed. A Null column admits nobody.
bool passwordMatches(Database& db, UserKind kind, const QString& entry);

} // namespace zovrek
