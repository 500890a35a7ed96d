#include "printing/formula.h"

#include "common/dates.h"
#include "common/error.h"
#include "common/text.h"
#include "common/words.h"

#include <QHash>

namespace zovrek {

QString Datum::text() const
{
    if (const auto* text = std::get_if<QString>(&content_))
        return *text;
    return std::holds_alternative<Decimal>(content_) ? number().text() : field().text();
}

Decimal Datum::number() const
{
    if (const auto* number = std::get_if<Decimal>(&content_))
        return *number;
    return std::holds_alternative<Field>(content_) ? field().decimal() : Decimal::read(text());
}

Field Datum::field() const
{
    const auto* field = std::get_if<Field>(&content_);
    return field ? *field : Field{};
}

bool Datum::isNumber() const
{
    return std::holds_alternative<Decimal>(content_) || field().isNumber();
}

bool Datum::isBlank() const
{
    if (const auto* text = std::get_if<QString>(&content_))
        return text->trimmed().isEmpty();
    return !isNumber() && field().view().find_first_not_of(" \r\n") == std::string_view::npos;
}

// Tells whether a row is the first of its scope with its key, so that what repeats on every row of a document
// is shown and counted once.
class FirstOfKey {
public:
    FirstOfKey(Formula key, int rowCount) : key_(std::move(key)), rowCount_(rowCount) {}

    bool operator()(int row, int first)
    {
        for (int next = static_cast<int>(previous_.size()); next <= row && next < rowCount_; ++next) {
            const QString key = key_({next, 0, rowCount_}).text();
            previous_.push_back(latest_.value(key, -1));
            latest_.insert(key, next);
        }
        return row < rowCount_ && previous_[row] < first;
    }

private:
    Formula key_;
    int rowCount_;
    std::vector<int> previous_; // the row before with the same key
    QHash<QString, int> latest_;
};

namespace {

using Arguments = std::vector<Formula>;

Formula constant(Datum value)
{
    return [value](const Scope&) { return value; };
}

// The sum from the scope's first row to its last, or to the present one. It goes on from where it last stood,
// which keeps a running balance linear.
Formula summed(Formula value, std::shared_ptr<FirstOfKey> once, bool running)
{
    struct Progress {
        int first = 0;
        int end = 0;
        int next = 0;
        Decimal sum;
    };
    return [=, progress = std::make_shared<Progress>()](const Scope& scope) -> Datum {
        const int end = running ? std::min(scope.row + 1, scope.end) : scope.end;
        if (progress->first != scope.first || progress->end != scope.end || progress->next > end)
            *progress = {scope.first, scope.end, scope.first, 0};
        for (; progress->next < end; ++progress->next)
            if (!once || (*once)(progress->next, scope.first))
                progress->sum += value({progress->next, scope.first, scope.end}).number();
        return progress->sum;
    };
}

std::function<QString(const Datum&)> formatNamed(const QString& name)
{
    static const std::map<QString, QString (*)(Decimal)> ofNumbers{
        {"money", [](Decimal number) { return grouped(number, 2, 2); }},
        {"rate", [](Decimal number) { return grouped(number, 2, 4); }},
        {"weight", [](Decimal number) { return grouped(number, 3, 3); }},
        {"quantity", [](Decimal number) { return grouped(number, 0, 3); }},
        {"drcr", [](Decimal number) { return grouped(number.abs(), 2, 2) + (number < 0 ? " Cr" : " Dr"); }},
        {"words", AmountInWords},
    };
    if (const auto format = ofNumbers.find(name); format != ofNumbers.end())
        return [write = format->second](const Datum& value) {
            return value.isBlank() ? "" : write(value.number());
        };
    if (name == "date")
        return [](const Datum& value) { return dateText(value.field().date()); };
    if (name == "plain")
        return &Datum::text;
    return nullptr;
}

Formula formatted(Formula value, QString name)
{
    const bool blankForZero = name.endsWith('?');
    name.chop(blankForZero);
    const auto format = formatNamed(name);
    if (!format)
        throw Error("there is no format " + name);
    return [=](const Scope& scope) -> Datum {
        const Datum datum = value(scope);
        return blankForZero && !datum.isSet() ? QString() : format(datum);
    };
}

int compare(const Datum& a, const Datum& b)
{
    if (a.isNumber() || b.isNumber())
        return a.number() < b.number() ? -1 : a.number() > b.number();
    return a.text().compare(b.text(), Qt::CaseInsensitive);
}

Datum apply(QChar operation, const Datum& a, const Datum& b)
{
    switch (operation.unicode()) {
    case '+':
        return a.number() + b.number();
    case '-':
        return a.number() - b.number();
    case '*':
        return a.number() * b.number();
    case '/':
        return b.number().isZero() ? Datum{} : Datum{a.number() / b.number()};
    case '&':
        return a.text() + b.text();
    case '=':
        return Decimal{compare(a, b) == 0 ? 1 : 0};
    case '<':
        return Decimal{compare(a, b) < 0 ? 1 : 0};
    default:
        return Decimal{compare(a, b) > 0 ? 1 : 0};
    }
}

} // namespace

class FormulaReader::Parser {
public:
    Parser(FormulaReader& reader, QString source) : reader_(reader), source_(std::move(source)) {}

    Formula whole()
    {
        Formula formula = binary(0);
        if (take(':'))
            return formatted(formula, source_.mid(at_).trimmed());
        if (!peek().isNull())
            fail();
        return formula;
    }

private:
    [[noreturn]] void fail() const { throw Error("cannot read the formula " + source_); }

    QChar peek()
    {
        while (at_ < source_.size() && source_[at_] == ' ')
            ++at_;
        return at_ < source_.size() ? source_[at_] : QChar();
    }

    bool take(QChar wanted)
    {
        const bool found = peek() == wanted;
        at_ += found;
        return found;
    }

    Formula binary(int level)
    {
        static const QStringList loosestFirst{"=<>", "&", "+-", "*/"};
        if (level == loosestFirst.size())
            return operand();
        Formula left = binary(level + 1);
        while (loosestFirst[level].contains(peek())) {
            const QChar operation = source_[at_++];
            left = [operation, left, right = binary(level + 1)](const Scope& scope) {
                return apply(operation, left(scope), right(scope));
            };
        }
        return left;
    }

    Formula operand()
    {
        if (take('-'))
            return [value = operand()](const Scope& scope) -> Datum { return -value(scope).number(); };
        if (take('(')) {
            Formula inner = binary(0);
            if (!take(')'))
                fail();
            return inner;
        }
        if (take('\'')) {
            const qsizetype start = std::exchange(at_, source_.indexOf('\'', at_) + 1);
            if (at_ == 0)
                fail();
            return constant(source_.mid(start, at_ - 1 - start));
        }
        const qsizetype start = at_;
        while (at_ < source_.size() &&
               (source_[at_].isLetterOrNumber() || QString("_.").contains(source_[at_])))
            ++at_;
        const QString word = source_.mid(start, at_ - start);
        if (word.isEmpty())
            fail();
        if (word.front().isDigit())
            return constant(Decimal::read(word));
        return take('(') ? call(word) : named(word);
    }

    Formula named(const QString& name) const
    {
        if (const auto field = reader_.fields_.find(name); field != reader_.fields_.end())
            return constant(field->second);
        const int column = reader_.rows_.findColumn(name.toStdString());
        if (column < 0)
            throw Error("there is no column or text field " + name);
        return [rows = reader_.rows_, count = reader_.rows_.size(), column](const Scope& scope) -> Datum {
            return scope.row < count ? rows[scope.row][column] : Field{};
        };
    }

    Formula call(const QString& name)
    {
        Arguments given;
        QStringList sources;
        while (!take(')')) {
            if (!given.empty() && !take(','))
                fail();
            const qsizetype start = at_;
            given.push_back(binary(0));
            sources << source_.mid(start, at_ - start).trimmed();
        }
        return function(name, given, sources);
    }

    Formula function(const QString& name, const Arguments& given, const QStringList& sources) const
    {
        const auto is = [&](const char* function, std::size_t least, std::size_t most) {
            return name == function && given.size() >= least && given.size() <= most;
        };
        const auto once = [&](std::size_t place) -> std::shared_ptr<FirstOfKey> {
            if (place >= given.size())
                return nullptr;
            const auto fresh = std::make_shared<FirstOfKey>(given[place], reader_.rows_.size());
            return reader_.keys_.try_emplace(sources[place], fresh).first->second;
        };
        if (is("sum", 1, 2) || is("running", 1, 2))
            return summed(given[0], once(1), name == "running");
        if (is("count", 0, 1) || is("line", 0, 1))
            return summed(constant(Decimal{1}), once(0), name == "line");
        if (is("first", 1, 1))
            return [first = once(0)](const Scope& scope) {
                return Decimal{(*first)(scope.row, scope.first) ? 1 : 0};
            };
        if (is("last", 1, 1))
            return [value = given[0]](const Scope& scope) {
                return value({std::max(scope.end - 1, scope.first), scope.first, scope.end});
            };
        if (is("if", 2, 3))
            return [given](const Scope& scope) {
                const std::size_t branch = given[0](scope).isSet() ? 1 : 2;
                return branch < given.size() ? given[branch](scope) : Datum{};
            };
        if (is("not", 1, 1))
            return [value = given[0]](const Scope& scope) { return Decimal{value(scope).isSet() ? 0 : 1}; };
        if (is("abs", 1, 1))
            return [value = given[0]](const Scope& scope) { return value(scope).number().abs(); };
        if (is("or", 2, 99))
            return [given](const Scope& scope) {
                Datum value;
                for (auto each = given.begin(); each != given.end() && !value.isSet(); ++each)
                    value = (*each)(scope);
                return value;
            };
        if (is("join", 2, 99))
            return [given](const Scope& scope) {
                QStringList parts;
                for (auto each = given.begin() + 1; each != given.end(); ++each)
                    parts << (*each)(scope).text();
                return Datum{joinParts(given[0](scope).text(), parts)};
            };
        if (given.size() == 1 && formatNamed(name))
            return formatted(given[0], name);
        throw Error(QString("there is no function %1 of %2 values").arg(name).arg(given.size()));
    }

    FormulaReader& reader_;
    QString source_;
    qsizetype at_ = 0;
};

Formula FormulaReader::formula(const QString& source)
{
    return Parser{*this, source}.whole();
}

Formula FormulaReader::text(const QString& source)
{
    std::vector<Formula> parts;
    for (qsizetype at = 0; at < source.size();) {
        const bool inBraces = source[at] == '{';
        qsizetype end = source.indexOf(inBraces ? '}' : '{', at);
        if (end < 0 && inBraces)
            throw Error("a } is missing in " + source);
        if (end < 0)
            end = source.size();
        parts.push_back(inBraces ? formula(source.mid(at + 1, end - at - 1))
                                 : constant(source.mid(at, end - at)));
        at = end + inBraces;
    }
    if (parts.size() == 1)
        return parts.front();
    return [parts](const Scope& scope) {
        QString text;
        for (const Formula& part : parts)
            text += part(scope).text();
        return text;
    };
}

} // namespace zovrek
