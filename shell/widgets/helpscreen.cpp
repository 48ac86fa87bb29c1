/*
 * Builds the help screen once from the edition's help design: a framed box, paragraphs squeezed
 * into their room, the title, the small lines, a back button and a link button captioned with the
 * web address's host. The load centres the window, looks up the browser command and puts the
 * background on. The link uses that stored command, so the load must run before the link can start
 * a browser. "Back" hands control to the routes, and a browser that starts makes the stage give
 * way.
 */
#include "helpscreen.h"

#include "common/palette.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/labelbutton.h"
#include "common/widgets/textfit.h"
#include "common/widgets/windowplacement.h"
#include "shell/browsercommand.h"
#include "shellroutes.h"
#include "stage.h"

#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace {
const QString WebAddress = QStringLiteral(TUTTIVA_WEB_ADDRESS);

QLabel* addText(QWidget* parent, const PlacedText& text, const QFont& font, Qt::Alignment alignment,
                BgrColour colour)
{
    return addDesignText(*parent, text.text, text.place, font, alignment | Qt::AlignTop, colour);
}
} // namespace

HelpScreen::HelpScreen(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent)
    : QWidget(parent), m_edition(edition), m_platform(platform), m_routes(routes)
{
    setUpFullSizeWindow(*this);
    const HelpDesign& design = edition.help;

    // Created first, so that it lies behind the paragraphs.
    addFramedBox(*this, design.box, Palette::Peach)->setObjectName(QStringLiteral("box"));

    for (size_t i = 0; i < design.paragraphs.size(); ++i) {
        const PlacedText& paragraph = design.paragraphs[i];
        QLabel* label = addText(this, paragraph, timesFont(12), Qt::AlignLeft, Palette::Black);
        label->setObjectName(QStringLiteral("paragraph"));
        // Each paragraph must end before the next one starts.
        const int room = i + 1 < design.paragraphs.size()
                             ? design.paragraphs[i + 1].place.top - paragraph.place.top
                             : paragraph.place.height;
        condenseToHeight(*label, twipsToPixels(room));
    }
    addText(this, design.title, timesFont(18, FontStyle::Bold | FontStyle::Underline), Qt::AlignHCenter,
            design.titleColour)
        ->setObjectName(QStringLiteral("title"));
    for (const PlacedText& line : design.smallLines)
        addText(this, line, timesFont(8.25), Qt::AlignHCenter, design.smallLinesColour);

    LabelButton* back = addLabelButton(*this, edition.back, design.backPlace, design.backColour);
    back->setObjectName(QStringLiteral("back"));
    connect(back, &LabelButton::clicked, this, [this] { m_routes.leaveHelp(); });

    // The caption shows only the host part of the web address, not the whole address.
    LabelButton* link = addLabelButton(*this, QUrl(WebAddress).host(), design.link, design.linkColour);
    link->setObjectName(QStringLiteral("link"));
    connect(link, &LabelButton::clicked, this, &HelpScreen::openWebSite);
}

HelpScreen::~HelpScreen() = default;

void HelpScreen::load()
{
    centreWindow(*this, m_platform.screen);
    m_browserCommand = browserCommand(m_platform.browser);
    loadBackground(*this, Background::Fond);
}

void HelpScreen::openWebSite()
{
    // An empty command means no browser was found at the load, or the load has not run yet: a
    // modal warning takes the place of the launch.
    if (m_browserCommand.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, m_edition.noBrowserTitle, m_edition.noBrowserMessage,
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // A browser that cannot be started is ignored: the help simply stays open.
    if (m_platform.launcher.start(browserLinkCommand(m_browserCommand)))
        m_routes.stage().makeWayForAnotherProgram();
}
