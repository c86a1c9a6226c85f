#include "application.h"
#include "clockrandom.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    yamanero::SetUpApplication(app);
    yamanero::ClockRandom random;
    return yamanero::RunGame(app, random);
}
