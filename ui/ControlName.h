#pragma once

#include <QString>

namespace kinvarlet {

// A child control's object name: "id" and its control id, by which the tests, the picture tool and
// accessibility tools find it.
inline QString ControlName(int id) {
    return QStringLiteral("id%1").arg(id);
}

} // namespace kinvarlet
