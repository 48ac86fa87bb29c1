// The floor of the benchmark: what any Qt Widgets program pays to show one full-screen window, as
// the game shows its stage. With --with-text the window also shows one line of text, which makes
// the program load the font system as every program that shows words must.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    if (app.arguments().contains(QStringLiteral("--with-text"))) {
        auto* text = new QLabel(QStringLiteral("Musical Instruments"), &window);
        text->setFont(QFont(QStringLiteral("Times New Roman"), 20));
    }
    window.showFullScreen();
    return app.exec();
}
