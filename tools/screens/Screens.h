#pragma once
#include <QString>
#include <QVector>

#include <functional>

class TScreenSession;

// The documentation's pictures, in the order they are taken: each brings
// the running program to what it shows, as a user would (menu, clicks,
// keys), and the picture is taken when it returns true. A screen finds the
// program as the screen before it left it; it starts from the icon menu to
// stand on its own.
//
// A new picture is one row in Screens() (Screens.cpp): its name (the file
// docs/<name>-<language>.png) and what it does, e.g.
//     {"cars", [](TScreenSession &s) { s.ChooseInMenu(2); return true; }},
// and a line in README.md under "Screens".
struct TScreen
{
    QString Name;
    std::function<bool(TScreenSession &)> Show;
};

const QVector<TScreen> &Screens();
