#include "fumigation/ui/name_picker.h"

namespace zovrek {

void NamePicker::connectTo(Database& db, const NamedTable& table, const QString& listName, NameSearch search)
{
    list_ = form().make<PickList>(listName);
    search.find = [&db, table](const QString& typed) { return table.entries(db, typed); };
    search.onTaken = [this](const ListEntry& entry) {
        FillList({entry});
        chooseIndex(0);
    };
    connectNameSearch(form(), this, list_, std::move(search));
}

} // namespace zovrek
