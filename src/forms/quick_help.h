#pragma once

#include <QStringList>

namespace zovrek {

enum class NewButtonHint { Without, With };

// The paragraphs of a window's quick help, followed by what the buttons do.
QString quickHelp(const QStringList& paragraphs, NewButtonHint hint = NewButtonHint::With);

} // namespace zovrek
