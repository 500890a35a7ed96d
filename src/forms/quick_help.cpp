#include "forms/quick_help.h"

namespace zovrek {

QString quickHelp(const QStringList& paragraphs, NewButtonHint hint)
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

} // namespace zovrek
