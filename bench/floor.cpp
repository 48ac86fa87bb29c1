// The floor of the benchmark: what any Qt Widgets program pays to show one 800 x 600 window.
// With --with-text the window also shows one line of text, which makes the program load the
// font system as every program that shows words must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    if (app.arguments().contains(QStringLiteral("--with-text"))) {
        auto* text = new QLabel(QStringLiteral("Musical Instruments"), &window);
        text->setFont(QFont(QStringLiteral("Times New Roman"), 20));
    }
    window.show();
    return app.exec();
}
