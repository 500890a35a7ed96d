#include "masters/ui/master_kind.h"

namespace zovrek {

StoreMaker storeOf(const NamedTable& table)
{
    return [table](Context& context) { return std::make_unique<MasterStore>(context.db, table); };
}

MasterFrames framesCaptioned(const QString& entry, const QString& existing)
{
    return {{"fraentry", entry}, {"fraexisting", existing}, {"fratoolbar", "Actions..."}};
}

QString deleteQuestion(const QString& record)
{
    return "Are you sure to Delete this " + record;
}

EntryTexts loggedTexts(const QString& record)
{
    const ErrorTitle numbered{"Error Prompt=", true};
    return {deleteQuestion(record), numbered, numbered, LogFile::General};
}

QString masterHelp(const QStringList& paragraphs, NewButtonHint hint)
{
    QStringList lines{paragraphs.join("\n\n"), "", QString("Controls...").leftJustified(38)};
    if (hint == NewButtonHint::With)
        lines << QString("Click on 'New' button to add new village/tahseel/city").leftJustified(59);
    for (const char* control : {"Add    : To add a New Record.", "Edit   : To Change an Existing Record.",
                                "Delete : To Remove a Existing Record from your database.",
                                "Save   : To Store a Record in your database.",
                                "Cancel : To undo all changes.", "Close  : To come out of entry window."})
        lines << QString(control).leftJustified(56);
    return lines.join('\n') + "\n\n\nFor any other query, contact your System Administrator.";
}

QString redFieldsHint()
{
    return QString("All Red fields are Compulsary...").leftJustified(59);
}

} // namespace zovrek
