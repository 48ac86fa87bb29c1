#include "startupdialog.h"

#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/windowplacement.h"
#include "shell/screenpixels.h"
#include "windowhub.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int RecheckMs = 2000;
const char* const ResolutionNote = "Change_res.txt";

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/icon%1.png").arg(size), QSize(size, size));
    return icon;
}

void addText(const QString& text, const TwipsRect& place, QWidget& frame)
{
    addDesignText(frame, text, place, sansSerifFont(9.75), Qt::AlignHCenter | Qt::AlignTop, std::nullopt);
}
} // namespace

StartupDialog::StartupDialog(WindowHub& hub, QWidget* parent) : QWidget(parent), m_hub(hub)
{
    setFixedSize(toPixels(hub.edition().startup.inner));
    m_recheck.setInterval(RecheckMs);
    connect(&m_recheck, &QTimer::timeout, this, &StartupDialog::recheck);

    centreWindow(*this, hub.platform().screen);
    // One reading decides, so that the dialog never both shows itself and hands over.
    if (screenWideEnough(hub.platform().screen)) {
        m_hub.showSplash();
        close();
    } else {
        buildDesign();
        show();
        m_recheck.start();
    }
}

// Built only when the dialog is to be seen: on a wide screen, the usual case, the start-up
// spends nothing on the icon, the fonts and the controls of a window nobody sees.
void StartupDialog::buildDesign()
{
    const StartupDialogDesign& design = m_hub.edition().startup;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(design.caption);
    setWindowIcon(programIcon());

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(toPixels(design.frame));
    // The frame holds the texts; their places are inside it.
    addText(design.tooNarrow, design.tooNarrowPlace, *frame);
    addText(design.changeResolution, design.changeResolutionPlace, *frame);
    m_ok = new QPushButton(design.okCaption, this);
    m_ok->setGeometry(toPixels(design.ok));
    connect(m_ok, &QPushButton::clicked, this, &StartupDialog::confirm);
}

void StartupDialog::recheck()
{
    if (screenWideEnough(m_hub.platform().screen))
        m_ok->click();
}

void StartupDialog::confirm()
{
    // One reading: wide enough means the splash and never the note, too narrow the reverse.
    if (screenWideEnough(m_hub.platform().screen))
        m_hub.showSplash();
    else
        m_hub.platform().documents.open(QString::fromLatin1(ResolutionNote));
    close();
}

void StartupDialog::closeEvent(QCloseEvent* event)
{
    m_recheck.stop();
    QWidget::closeEvent(event);
}
