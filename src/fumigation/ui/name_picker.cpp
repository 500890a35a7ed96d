#include "fumigation/ui/name_picker.h"

namespace zovrek {

void NamePicker::connectTo(Database& db, const NamedTable& table, PickList* list, NameSearch search)
{
    list_ = list;
    search.find = [&db, table](const QString& typed) { return table.entries(db, typed); };
    search.onTaken = [list](const ListEntry&) { list->hide(); };
    connectNameSearch(form(), this, list_, std::move(search));
}

} // namespace zovrek
