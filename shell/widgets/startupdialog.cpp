#include "startupdialog.h"

#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/programicon.h"
#include "common/widgets/windowplacement.h"
#include "shell/screenpixels.h"
#include "shellroutes.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int RecheckMs = 2000;
const char* const ResolutionNote = "Change_res.txt";

void addText(const QString& text, const TwipsRect& place, QWidget& frame)
{
    addDesignText(frame, text, place, sansSerifFont(9.75), Qt::AlignHCenter | Qt::AlignTop, std::nullopt);
}
} // namespace

StartupDialog::StartupDialog(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent)
    : QWidget(parent), m_edition(edition), m_platform(platform), m_routes(routes)
{
    setFixedSize(toPixels(edition.startup.inner));
    m_recheck.setInterval(RecheckMs);
    connect(&m_recheck, &QTimer::timeout, this, &StartupDialog::recheck);
}

void StartupDialog::load()
{
    // The re-check runs from the load for as long as the dialog is open; a dialog that hands over
    // at once closes before its first tick.
    m_recheck.start();

    // Each step looks at the screen afresh, so a screen that changes meanwhile may both show the
    // dialog and hand over; the re-check then closes it.
    const ScreenInfo& screen = m_platform.screen;
    centreWindow(*this, screen);
    if (!screenLargeEnough(screen)) {
        buildDesign();
        show();
    }
    if (screenLargeEnough(screen))
        m_routes.showSplash();
    if (screenLargeEnough(screen))
        close();
}

// Built only when the dialog is to be seen: on a large screen, the usual case, the start-up
// spends nothing on the icon, the fonts and the controls of a window nobody sees.
void StartupDialog::buildDesign()
{
    const StartupDialogDesign& design = m_edition.startup;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(design.caption);
    setWindowIcon(programIcon());

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(toPixels(design.frame));
    // The frame holds the texts; their places are inside it.
    addText(design.tooSmall, design.tooSmallPlace, *frame);
    addText(design.changeResolution, design.changeResolutionPlace, *frame);
    m_ok = new QPushButton(design.okCaption, this);
    m_ok->setGeometry(toPixels(design.ok));
    connect(m_ok, &QPushButton::clicked, this, &StartupDialog::confirm);
}

void StartupDialog::recheck()
{
    if (screenLargeEnough(m_platform.screen))
        confirm();
}

void StartupDialog::confirm()
{
    // Two readings: a screen that changes between them may give both the splash and the note,
    // or neither.
    const ScreenInfo& screen = m_platform.screen;
    if (screenLargeEnough(screen))
        m_routes.showSplash();
    if (!screenLargeEnough(screen))
        m_platform.documents.open(QString::fromLatin1(ResolutionNote));
    close();
}

void StartupDialog::closeEvent(QCloseEvent* event)
{
    m_recheck.stop();
    QWidget::closeEvent(event);
}
