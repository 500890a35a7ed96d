#include "masters/ui/master_windows.h"

#include "masters/ui/master_window.h"

namespace zovrek {

namespace {

QString masterHelp(const QStringList& opening)
{
    QStringList lines = opening;
    lines << "" << QString("Controls...").leftJustified(38);
    for (const char* control : {"Add    : To add a New Record.", "Edit   : To Change an Existing Record.",
                                "Delete : To Remove a Existing Record from your database.",
                                "Save   : To Store a Record in your database.",
                                "Cancel : To undo all changes.", "Close  : To come out of entry window."})
        lines << QString(control).leftJustified(56);
    return lines.join('\n') + "\n\n\nFor any other query, contact your System Administrator.";
}

MasterKind placeMaster(const QString& place, const QString& places, const NamedTable& table)
{
    const ErrorTitle numbered{"Error Prompt=", true};
    return {.window = "frm" + place + "Master",
            .caption = place + " Master...",
            .twips = {5790, 4710},
            .table = table,
            .entryCaption = "Entry",
            .listCaption = "Existing Entries",
            .actionsCaption = "Toolbar",
            .listName = "cbo" + place,
            .nameBox = "txt" + place + "Name",
            .nameLabel = place + " Name :",
            .nameRule = properName,
            .nameMissing = messages::pleaseEnter(place + " Name", place + " Master"),
            .texts = {"Are you sure to Delete this " + place, numbered, numbered, LogFile::General},
            .help = masterHelp({"Use this option to manage the list of all " + places +
                                ", your Parties/farmers come from..."})};
}

} // namespace

void addMasterWindows(Windows& windows)
{
    for (const MasterKind& kind : {placeMaster("Village", "Villages", lookups::villages),
                                   placeMaster("Tahseel", "Tahseel(s)", lookups::tahseels),
                                   placeMaster("City", "Cities", lookups::cities)})
        windows.add<MasterWindow>(kind.window, kind);
}

} // namespace zovrek
