#pragma once

#include <QIcon>
#include <QImage>

namespace tessaly {

// The application id: the name of the .desktop file and of the installed icon.
inline constexpr char kApplicationId[] = "io.github.tessaly.Tessaly";

// The program's icon, drawn at size x size pixels: a stack of sheets on a dark
// square, with numbered rows on the front sheet and a green arrow badge.
QImage DrawAppIcon(int size);

// The icon at the sizes window managers ask for.
QIcon AppIcon();

}  // namespace tessaly
