#pragma once

#include <QString>

#include <stdexcept>

namespace zovrek {

// Any failure that the user is told about. The number is the database's code, the system's errno, or 0.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description, int number = 0)
        : std::runtime_error(description.toStdString()), number_(number)
    {
    }

    QString description() const { return QString::fromUtf8(what()); }
    int number() const { return number_; }

private:
    int number_;
};

// A record cannot be deleted or changed because other records still rest on it.
class InUse : public Error {
public:
    explicit InUse(const QString& description = "Shared Information Must not be Deleted", int number = 0)
        : Error(description, number)
    {
    }
};

// The entries of a list could not be read. The window shows it as any error, and also writes it to the
// general error log, as the list itself leaves no other trace of it.
class ListNotFilled : public Error {
public:
    explicit ListNotFilled(const Error& cause) : Error(cause.description(), cause.number()) {}
};

enum class Icon { None, Information, Exclamation, Critical };

// What a message box says. Without a title it carries the program's name.
struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;

    bool operator==(const Message&) const = default;
};

// A rule turned an entry down. Nothing is broken: the window shows the message as it is and logs nothing.
class Refusal : public Error {
public:
    explicit Refusal(Message message) : Error(message.text), message_(std::move(message)) {}

    const Message& message() const { return message_; }

private:
    Message message_;
};

namespace messages {

inline const Message choiceIsMust{" Choice is Must ", "SYS Error 1002", Icon::Exclamation};
inline const Message invalidDateRange{"Invalid Date Range...", "Error Occured", Icon::Critical};
inline const Message invalidSelection{"Invalid Selection...", "SYS Error 1002", Icon::Exclamation};
inline const Message deleteGridRow{"Do you want to delete this Entry..", "Confermation"};
inline const Message improperSelection{"Improper Selection..."};

inline Message pleaseEnter(const QString& field, const QString& title = "SYS Error 1005")
{
    return {"Please Enter " + field, title, Icon::Exclamation};
}

inline Message duplicate(const QString& what)
{
    return {"Duplicate " + what + "...", "Duplication Error...", Icon::Critical};
}

} // namespace messages

} // namespace zovrek
