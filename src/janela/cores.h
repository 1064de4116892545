// The colours of the three functions, which go with each function everywhere it appears.
#pragma once

#include <QColor>

namespace Cores {

inline const QColor cosseno{0, 0, 255};
inline const QColor seno{255, 0, 0};
inline const QColor tangente{0, 128, 0};

} // namespace Cores
