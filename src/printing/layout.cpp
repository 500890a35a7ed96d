#include "printing/layout.h"

#include "common/error.h"

#include <QFile>
#include <QRegularExpression>

namespace zovrek {

namespace {

// One line of a layout: a keyword, its values, and options written as `name` or `name=value`.
class Directive {
public:
    explicit Directive(const QString& line)
    {
        static const QRegularExpression token{R"re(\G\s*(?:(\w+)=)?(?:"([^"]*)"|([^\s"]+)))re"};
        qsizetype end = 0;
        for (const QRegularExpressionMatch& match : token.globalMatch(line)) {
            const QString value = QString(match.captured(2) + match.captured(3)).replace("\\n", "\n");
            if (match.hasCaptured(1))
                options_[match.captured(1)] = value;
            else
                words_ << value;
            end = match.capturedEnd();
        }
        if (end < line.size())
            throw Error("a quotation mark is missing");
    }

    QString next()
    {
        if (words_.isEmpty())
            throw Error("a value is missing");
        return words_.takeFirst();
    }

    bool flag(const char* name) { return words_.removeOne(name); }

    std::optional<QString> option(const char* name)
    {
        auto found = options_.extract(name);
        return found ? std::optional{found.mapped()} : std::nullopt;
    }

    double number(const char* name, double otherwise)
    {
        const std::optional<QString> text = option(name);
        return text ? positive(*text) : otherwise;
    }

    static double positive(const QString& text)
    {
        const double number = text.toDouble();
        if (!(number > 0 && number <= 500))
            throw Error(text + " is no size");
        return number;
    }

    void finish() const
    {
        if (!words_.isEmpty() || !options_.empty())
            throw Error("what is " + (words_.isEmpty() ? options_.begin()->first : words_.front()) + "?");
    }

private:
    QStringList words_;
    std::map<QString, QString> options_;
};

// What `title` puts at the top of every page.
constexpr auto standardHead = R"(
    text "{txtFirmName}" size=14 bold centre
    text "{txtFirmAddress}" size=8.5 centre when=txtFirmAddress
    text "{txtTitle}" size=11 bold centre
    text "{txtPeriod}" size=9 centre when=txtPeriod
    space 5
)";

class LayoutReader {
public:
    LayoutReader(const Rows& rows, const TextFields& fields) : formulas_(rows, fields) {}

    void readLine(const QString& text)
    {
        const QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            return;
        Directive directive{line};
        const QString keyword = directive.next();
        if (!readSetting(keyword, directive) && !readBand(keyword, directive) &&
            !readTable(keyword, directive))
            throw Error("what is " + keyword + "?");
        directive.finish();
    }

    Layout layout;

private:
    bool readSetting(const QString& keyword, Directive& directive)
    {
        if (keyword == "page") {
            layout.landscape = directive.flag("landscape");
            directive.flag("portrait");
            layout.fontSize = directive.number("size", layout.fontSize);
        } else if (keyword == "field") {
            const QString name = directive.next();
            formulas_.setDefault(name, directive.next());
        } else if (keyword == "include") {
            for (const QString& line : builtInLayout(directive.next()).split('\n'))
                readLine(line);
        } else if (keyword == "record") {
            layout.recordKey = formulas_.formula(directive.next());
        } else if (keyword == "title") {
            formulas_.setDefault("txtTitle", directive.next());
            for (const char* field : {"txtFirmName", "txtFirmAddress", "txtPeriod"})
                formulas_.setDefault(field, "");
            band_ = &layout.pageHead;
            for (const QString& line : QString(standardHead).split('\n'))
                readLine(line);
        } else {
            return false;
        }
        return true;
    }

    bool readBand(const QString& keyword, Directive& directive)
    {
        if (keyword == "pagehead" || keyword == "head" || keyword == "foot") {
            band_ = keyword == "pagehead" ? &layout.pageHead
                    : keyword == "head"   ? &layout.head
                                          : &layout.foot;
        } else if (keyword == "row" || keyword == "text" || keyword == "rule" || keyword == "space") {
            Layout::Line& line = band_->emplace_back();
            line.rule = keyword == "rule";
            line.height = keyword == "space" ? Directive::positive(directive.next())
                                             : directive.number("height", line.rule ? 6 : 0);
            line.when = formulaOption(directive, "when");
            boxed_ = keyword == "row" && directive.flag("box");
            if (keyword == "text")
                line.cells.push_back(cell(directive, formulas_.text(directive.next())));
        } else if (keyword == "cell" || keyword == "image") {
            if (band_->empty())
                throw Error(keyword + " belongs in a row");
            const bool picture = keyword == "image";
            const QString source = directive.next();
            band_->back().cells.push_back(
                cell(directive, picture ? formulas_.formula(source) : formulas_.text(source)));
            band_->back().cells.back().picture = picture;
        } else {
            return false;
        }
        return true;
    }

    bool readTable(const QString& keyword, Directive& directive)
    {
        if (keyword == "table") {
            layout.rowHeight = directive.number("height", 0);
            boxed_ = false;
        } else if (keyword == "column" || keyword == "figure" || keyword == "picture") {
            layout.columns.push_back(column(keyword, directive));
        } else if (keyword == "group") {
            Layout::Group group{.key = formulas_.formula(directive.next()),
                                .heading = textOption(directive, "heading"),
                                .total = textOption(directive, "total"),
                                .newPage = directive.flag("newpage")};
            if (const Formula when = formulaOption(directive, "when"); when && !when({}).isSet())
                group.heading = nullptr;
            layout.groups.push_back(std::move(group));
        } else if (keyword == "total") {
            layout.grandTotal = formulas_.text(directive.next());
        } else {
            return false;
        }
        return true;
    }

    Layout::Cell cell(Directive& directive, Formula content, bool figure = false)
    {
        Layout::Style style{directive.number("size", layout.fontSize), directive.flag("bold"),
                            figure ? Layout::Align::Right : Layout::Align::Left,
                            directive.flag("nowrap") || figure};
        for (const auto& [name, align] : {std::pair{"left", Layout::Align::Left},
                                          {"centre", Layout::Align::Centre},
                                          {"right", Layout::Align::Right}})
            if (directive.flag(name))
                style.align = align;
        return {.content = std::move(content),
                .label = textOption(directive, "label"),
                .style = style,
                .width = directive.number("width", 1),
                .box = directive.flag("box") || boxed_,
                .shade = directive.flag("shade"),
                .overline = directive.flag("overline")};
    }

    Layout::Column column(const QString& keyword, Directive& directive)
    {
        const QString heading = directive.next(), source = directive.next();
        const std::optional<QString> once = directive.option("once");
        Formula content = keyword == "column" ? formulas_.text(source) : formulas_.formula(source);
        Formula total = textOption(directive, "total");
        if (keyword == "figure" && directive.flag("total")) {
            const qsizetype colon = source.lastIndexOf(':');
            const QString format = colon < 0 ? "" : source.mid(colon).remove('?');
            total = formulas_.formula("sum(" + source.left(colon) + (once ? "," + *once : "") + ")" + format);
        }
        if (once)
            content = [content, first = formulas_.formula("first(" + *once + ")")](const Scope& scope) {
                return first(scope).isSet() ? content(scope) : Datum{};
            };
        const QString over = directive.option("over").value_or("");
        Layout::Column column{cell(directive, content, keyword == "figure"), heading, over, total};
        column.picture = keyword == "picture";
        return column;
    }

    Formula textOption(Directive& directive, const char* name)
    {
        const std::optional<QString> source = directive.option(name);
        return source ? formulas_.text(*source) : nullptr;
    }

    Formula formulaOption(Directive& directive, const char* name)
    {
        const std::optional<QString> source = directive.option(name);
        return source ? formulas_.formula(*source) : nullptr;
    }

    FormulaReader formulas_;
    Layout::Band* band_ = &layout.head;
    bool boxed_ = false;
};

} // namespace

Layout readLayout(const QString& name, const QString& text, const Rows& rows, const TextFields& fields)
{
    LayoutReader reader{rows, fields};
    for (int number = 1; const QString& line : text.split('\n')) {
        try {
            reader.readLine(line);
        } catch (const Error& error) {
            throw Error(QString("The layout %1 is faulty in line %2: %3")
                            .arg(name, QString::number(number), error.description().left(200)));
        }
        ++number;
    }
    if (reader.layout.columns.empty() && reader.layout.head.empty())
        throw Error("The layout " + name + " is empty.");
    return std::move(reader.layout);
}

QString builtInLayout(const QString& name)
{
    QFile file{":/layouts/" + name + ".rpt"};
    if (!file.open(QIODevice::ReadOnly))
        throw Error("There is no layout " + name + ".");
    return QString::fromUtf8(file.readAll());
}

} // namespace zovrek
