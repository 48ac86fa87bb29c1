// A stand-in for a web browser in the real-window check: a large magenta window, named
// "standinbrowser", that shows the address it was given.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("browser: ") + app.arguments().mid(1).join(QLatin1Char(' ')));
    window.setWindowTitle(QStringLiteral("standinbrowser"));
    window.setStyleSheet(QStringLiteral("background: magenta;"));
    window.setGeometry(212, 184, 600, 400);
    window.show();
    return app.exec();
}
