/*
 * Base entry dialog for catalogue rows, keeping a reference to the catalogue and its own VTSZ
 * picker. Subclasses build their code field with `kodMezo` and their VTSZ field with `vtszMezo`.
 * The code field is then watched for losing focus and checked against the catalogue with an
 * informational message, and the VTSZ field gets a picker button beside it.
 */
#include "masterdata/windows/KatalogusBevitel.h"

#include "masterdata/Katalogus.h"
#include "platform/ui/Messages.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace masterdata::windows {

KatalogusBevitel::KatalogusBevitel(const Leiro& leiro, const QString& osztaly,
                                   const QString& cim, const Katalogus& katalogus,
                                   Valaszto vtszValaszto, QWidget* parent)
    : BeviteliAblak(leiro, osztaly, cim, parent), m_katalogus(katalogus),
      m_vtszValaszto(std::move(vtszValaszto))
{
}

QWidget* KatalogusBevitel::kodMezo(QFormLayout* urlap)
{
    // `m_kod` stays null until this is called, so the focus check in `eventFilter` never fires
    // before that.
    m_kod = qobject_cast<QLineEdit*>(mezo(urlap, BeviteliMezo(QStringLiteral("KOD"))));
    m_kod->installEventFilter(this);
    return m_kod;
}

QWidget* KatalogusBevitel::vtszMezo(QFormLayout* urlap)
{
    m_vtszGomb =
        gomb(QStringLiteral(">"), QString::fromUtf8("Választás az ITJ - SZTJ számok közül"));
    m_vtszGomb->setObjectName(QStringLiteral("vtszGomb"));
    m_vtsz = qobject_cast<QLineEdit*>(
        mezo(urlap, BeviteliMezo(QStringLiteral("ITJSZTJ")), m_vtszGomb));
    // Tab moves from the VTSZ field straight to its picker button.
    setTabOrder(m_vtsz, m_vtszGomb);
    connect(m_vtszGomb, &QPushButton::clicked, this, &KatalogusBevitel::vtszValasztas);
    return m_vtsz;
}

bool KatalogusBevitel::eventFilter(QObject* obj, QEvent* event)
{
    // Leaving the field for another one; not the dialog closing or a message box opening.
    if (obj == m_kod && event->type() == QEvent::FocusOut && isVisible()) {
        // Focus lost to a window change or a popup is skipped, so the check's own message box does
        // not trigger it again.
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason)
            kodEllenorzes();
    }
    // The event is always passed on to the base filter; the check never swallows it.
    return BeviteliAblak::eventFilter(obj, event);
}

void KatalogusBevitel::kodEllenorzes()
{
    const QString figyelmeztetes =
        m_katalogus.kodFigyelmeztetes(sor().kurzor(), m_kod->text(), sor().kulcs());
    // An empty text means there is no warning; any other text is only shown as information and
    // does not block editing.
    if (!figyelmeztetes.isEmpty())
        platform::ui::info(figyelmeztetes);
}

void KatalogusBevitel::vtszValasztas()
{
    // A search text left from an earlier opening would move the list away again.
    if (m_vtszValaszto) {
        // The list opens on the field's text with an empty search box, and only an actual choice
        // overwrites the field.
        if (const auto v = m_vtszValaszto(m_vtsz->text(), Nyitas::UresKeresovel))
            m_vtsz->setText(v->kod);
    }
    m_vtsz->setFocus();
}

} // namespace masterdata::windows
