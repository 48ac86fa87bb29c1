// The floor of the benchmark: what any Qt Widgets program pays to show one 800 x 600 window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    window.show();
    return app.exec();
}
