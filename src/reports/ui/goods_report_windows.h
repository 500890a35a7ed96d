#pragma once

namespace zovrek {

class Windows;

void addGoodsReportWindows(Windows& windows);

} // namespace zovrek
