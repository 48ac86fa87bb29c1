// Turns the drawing and sound sources of assets/ into the files the game embeds, each at its
// exact size and format:
//   assetgen jpeg <drawing.svg> <out.jpg> <width> <height> [surround colour, white by default]
//   assetgen png  <drawing.svg> <out.png> <width> <height>
//   assetgen gif  <drawing.svg> <out.gif> <width> <height>   (white becomes transparent)
//   assetgen wav  <recipe>      <out.wav>
#include "gifwriter.h"
#include "svgrender.h"
#include "wavsynth.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() == 4 && args[1] == "wav")
        return synthesiseWav(args[2], args[3]) ? 0 : 1;
    if (args.size() == 6 || (args.size() == 7 && args[1] == "jpeg")) {
        const QString& kind = args[1];
        const QSize size(args[4].toInt(), args[5].toInt());
        const QImage image = renderDrawing(args[2], size);
        if (image.isNull()) {
            err << "cannot render " << args[2] << "\n";
            return 1;
        }
        if (kind == "jpeg")
            return onColour(image, QColor(args.value(6, QStringLiteral("white")))).save(args[3], "JPEG", 92)
                       ? 0
                       : 1;
        if (kind == "png")
            return image.save(args[3], "PNG") ? 0 : 1;
        if (kind == "gif")
            return writeGifWithTransparentWhite(image, args[3]) ? 0 : 1;
    }
    err << "usage: assetgen jpeg|png|gif <drawing.svg> <out> <width> <height> [surround] | wav <recipe> <out.wav>\n";
    return 2;
}
