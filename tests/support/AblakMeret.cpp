/*
 * Checks a top-level window against kKisKepernyo. It sizes and shows the window as it would open,
 * then collects one fault line per control that is zero-sized, cut off, or out of reach of
 * scrolling. ellenorizendo picks the outermost visible, enabled controls. kilogas walks from each
 * control up to the window and tests containment at every level. gorgetve then moves each scroll
 * bar through its range and clears faults for controls that came whole into view at some position.
 * The check repeats for every page of every tab widget, and the original tab indices and
 * visibility are restored afterwards.
 */
#include "support/AblakMeret.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <utility>

namespace {

bool vezerlo(const QWidget* w)
{
    // QHeaderView is a QAbstractItemView, so it has to be excluded before the item-view test below
    // would accept it.
    if (qobject_cast<const QHeaderView*>(w) || qobject_cast<const QScrollBar*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QAbstractItemView*>(w);
}

// Only the outermost control counts: the edit of a spin box or the buttons in a grid are
// part of it. Separate windows (popups) are not inside the window at all.
bool ellenorizendo(const QWidget* w, const QWidget* ablak)
{
    // isVisibleTo(ablak) skips pages of tab widgets that are not current. Those controls are
    // checked later, when their tab is made current.
    if (!vezerlo(w) || !w->isVisibleTo(ablak) || !w->isEnabled())
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != ablak; p = p->parentWidget()) {
        if (p->isWindow() || vezerlo(p))
            return false;
    }
    return true;
}

// The caption is taken in this order: button text without its '&' mnemonic, objectName, a
// QFormLayout label, tooltip. The result looks like "\"OK\" (QPushButton)", with an empty pair of
// quotes when none of these exist.
QString nev(const QWidget* w, const QWidget* ablak)
{
    QString szoveg;
    if (auto* g = qobject_cast<const QAbstractButton*>(w))
        szoveg = g->text().remove(u'&');
    if (szoveg.isEmpty())
        szoveg = w->objectName();
    if (szoveg.isEmpty()) {
        // Every form layout in the window is searched. If several match, the last label found
        // wins.
        for (const QFormLayout* f : ablak->findChildren<QFormLayout*>()) {
            if (auto* l = qobject_cast<const QLabel*>(f->labelForField(const_cast<QWidget*>(w))))
                szoveg = l->text().remove(u'&');
        }
    }
    if (szoveg.isEmpty())
        szoveg = w->toolTip();
    const QString osztaly = QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("\"%1\" (%2)").arg(szoveg, osztaly);
}

// Formats a rect as "x,y wxh", for example "10,20 100x30".
QString terulet(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The control seen from each widget around it: it must lie whole inside each, except where
// a scroll area can bring it into view.
QString kilogas(QWidget* w, QWidget* ablak)
{
    if (w->width() <= 0 || w->height() <= 0)
        return QStringLiteral("nulla méretű: %1").arg(nev(w, ablak));
    // r starts in w's own coordinates. Each step translates it by c->pos() into the parent's
    // coordinates, so at each level it is compared with p->rect().
    QRect r(QPoint(0, 0), w->size());
    for (QWidget* c = w; c != ablak; c = c->parentWidget()) {
        QWidget* p = c->parentWidget();
        r.translate(c->pos());
        auto* gorgeto = p->parentWidget() ? qobject_cast<QScrollArea*>(p->parentWidget()) : nullptr;
        // p is a scroll area's viewport, so c is the scrolled content and may be larger than p.
        if (gorgeto && gorgeto->viewport() == p) {
            const QRect v = p->rect();
            const bool vizszintes = gorgeto->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool fuggoleges = gorgeto->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            // Along an axis whose scroll bar is always off, the control must already lie inside
            // the viewport, because scrolling cannot bring it there.
            if ((!vizszintes && (r.left() < v.left() || r.right() > v.right()))
                || (!fuggoleges && (r.top() < v.top() || r.bottom() > v.bottom())))
                return QStringLiteral("nem görgethető elő: %1 a(z) %2 helyen, a görgető %3")
                    .arg(nev(w, ablak), terulet(r), terulet(v));
            // Scrolled to, it stands at the viewport's top left corner.
            r = QRect(v.topLeft(), r.size().boundedTo(v.size()));
            continue;
        }
        // QRect::contains(QRect) holds only when r lies entirely inside, so a control sticking out
        // by one pixel is a fault.
        if (!p->rect().contains(r)) {
            const QString hol = p == ablak ? QStringLiteral("az ablak")
                                           : QStringLiteral("a(z) %1").arg(nev(p, ablak));
            return QStringLiteral("nem fér ki: %1 a(z) %2 helyen, %3 %4")
                .arg(nev(w, ablak), terulet(r), hol, terulet(p->rect()));
        }
    }
    return {};
}

void esemenyek()
{
    // Layouts of nested widgets settle over several rounds of posted events.
    for (int kor = 0; kor < 5; ++kor)
        QApplication::processEvents();
}

// The controls that follow a grid's scrolling (filter edits over its columns) come into
// view as the grid scrolls: each scroll bar of the window is moved through its range, and a
// control counts as reachable once it stood whole inside at some position.
void gorgetve(QWidget& ablak, QHash<QWidget*, QString>& kilogok)
{
    // The search also finds item views and text edits, because they are QAbstractScrollAreas too,
    // so filter edits that follow a grid's scrolling are covered.
    for (QAbstractScrollArea* terulet : ablak.findChildren<QAbstractScrollArea*>()) {
        if (!terulet->isVisibleTo(&ablak))
            continue;
        const std::pair<QScrollBar*, Qt::ScrollBarPolicy> savok[] = {
            {terulet->horizontalScrollBar(), terulet->horizontalScrollBarPolicy()},
            {terulet->verticalScrollBar(), terulet->verticalScrollBarPolicy()}};
        for (const auto& [sav, szabaly] : savok) {
            // Skipped when every fault has already cleared, when the bar is always off, or when it
            // has no range to move through.
            if (kilogok.isEmpty() || szabaly == Qt::ScrollBarAlwaysOff
                || sav->maximum() <= sav->minimum())
                continue;
            const int eredeti = sav->value();
            const int tartomany = sav->maximum() - sav->minimum();
            // The step is at least 1 and is the larger of half a page and a fiftieth of the range.
            // Example: range 1000 and page 200 give a step of 100, visiting 11 positions 0..1000.
            const int lepes = qMax(1, qMax(sav->pageStep() / 2, tartomany / 50));
            // v is clamped to the maximum, so the last position is exactly the maximum and the
            // break below ends the loop there.
            for (int v = sav->minimum();; v = qMin(v + lepes, sav->maximum())) {
                sav->setValue(v);
                QApplication::processEvents();
                for (auto it = kilogok.begin(); it != kilogok.end();)
                    it = kilogas(it.key(), &ablak).isEmpty() ? kilogok.erase(it) : std::next(it);
                if (v == sav->maximum())
                    break;
            }
            // The bar is put back so the later tab rounds and the caller see the window as it was.
            sav->setValue(eredeti);
        }
    }
}

void vezerlok(QWidget& ablak, QStringList& hibak)
{
    QHash<QWidget*, QString> kilogok;
    // The order of discovery is kept separately because QHash iteration order is unspecified, and
    // the report must stay stable.
    QList<QWidget*> sorrend;
    for (QWidget* w : ablak.findChildren<QWidget*>()) {
        if (!ellenorizendo(w, &ablak))
            continue;
        const QString hiba = kilogas(w, &ablak);
        if (!hiba.isEmpty()) {
            kilogok.insert(w, hiba);
            sorrend << w;
        }
    }
    gorgetve(ablak, kilogok);
    for (QWidget* w : sorrend) {
        // vezerlok runs once per tab page, and controls outside the tabs fault again each time.
        // The contains test keeps each fault text once.
        if (kilogok.contains(w) && !hibak.contains(kilogok[w]))
            hibak << kilogok[w];
    }
}

// Makes the page holding `w` current in every tab widget around it.
void lapraAll(QWidget* w, QWidget* ablak)
{
    // A tab page's parent is the tab widget's internal page stack, whose parent is the QTabWidget.
    // indexOf confirms that p is one of its pages.
    for (QWidget* p = w; p && p != ablak; p = p->parentWidget()) {
        QWidget* verem = p->parentWidget();
        auto* lapok = verem ? qobject_cast<QTabWidget*>(verem->parentWidget()) : nullptr;
        if (lapok && lapok->indexOf(p) >= 0)
            lapok->setCurrentIndex(lapok->indexOf(p));
    }
}

} // namespace

QStringList ablakMeretHibak(QWidget& ablak)
{
    QStringList hibak;
    // Appends for example "meret 1400x700" when either side exceeds 1280x680.
    const auto fer = [&](const char* mi, QSize s) {
        if (s.width() > kKisKepernyo.width() || s.height() > kKisKepernyo.height())
            hibak << QStringLiteral("%1 %2x%3")
                         .arg(QString::fromLatin1(mi))
                         .arg(s.width())
                         .arg(s.height());
    };
    // Activating the layout first makes minimumSizeHint reflect the children before the window has
    // ever been shown.
    if (ablak.layout())
        ablak.layout()->activate();
    const QSize minimum = ablak.minimumSize().expandedTo(ablak.minimumSizeHint());
    const bool latszott = ablak.isVisible();
    QSize meret = ablak.size();
    if (ablak.windowState() & Qt::WindowMaximized)
        meret = kKisKepernyo;
    else if (!latszott && !ablak.testAttribute(Qt::WA_Resized))
        meret = ablak.sizeHint().expandedTo(minimum);
    fer("meret", meret);
    fer("minimum", minimum);

    // The window is clamped to the screen but never shrunk below its minimum. A minimum that is
    // too large was already reported as "minimum".
    ablak.resize(meret.boundedTo(kKisKepernyo).expandedTo(minimum));
    ablak.show();
    // Layouts of nested widgets settle over several rounds of posted events, so geometry is read
    // only after these rounds.
    esemenyek();

    QList<std::pair<QTabWidget*, int>> eredetiLapok;
    const QList<QTabWidget*> lapozok = ablak.findChildren<QTabWidget*>();
    for (QTabWidget* l : lapozok)
        eredetiLapok.append({l, l->currentIndex()});
    // The pages that are current when the window opens are checked first, then every enabled,
    // visible tab in turn.
    vezerlok(ablak, hibak);
    for (QTabWidget* l : lapozok) {
        for (int i = 0; i < l->count(); ++i) {
            if (!l->isTabEnabled(i) || !l->isTabVisible(i))
                continue;
            lapraAll(l->widget(i), &ablak);
            esemenyek();
            vezerlok(ablak, hibak);
        }
    }
    for (auto it = eredetiLapok.crbegin(); it != eredetiLapok.crend(); ++it)
        it->first->setCurrentIndex(it->second);
    // A window the test caught already open stays shown; any other is hidden again.
    if (!latszott)
        ablak.hide();
    return hibak;
}
