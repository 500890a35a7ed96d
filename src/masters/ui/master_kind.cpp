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

QString redFieldsHint()
{
    return QString("All Red fields are Compulsary...").leftJustified(59);
}

} // namespace zovrek
