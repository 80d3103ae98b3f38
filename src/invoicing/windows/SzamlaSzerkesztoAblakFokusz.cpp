// The item editor's focus and keys: the customer picker on entering its field (once for a
// new invoice), the field pickers on a click, the cash dates and the Enter walk of the header.
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"

#include "kozos/windows/TetelRacs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace invoicing::windows {

void SzamlaSzerkesztoAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_elsoMegjelenes)
        return;
    m_elsoMegjelenes = false;
    m_racs->setFocus();
    m_racs->kijeloles(0, 2);
    // A new invoice starts with its customer, once; a copy too, on the copied one.
    if (m_sz.adatmuvelet() == QLatin1String(SzamlaSzerkeszto::kUj))
        QTimer::singleShot(0, this, &SzamlaSzerkesztoAblak::vevoValasztas);
}

void SzamlaSzerkesztoAblak::vevoValasztas()
{
    if (m_vevoValasztasban || !m_valasztok.vevo)
        return;
    m_vevoValasztasban = true;
    const auto& valaszto = m_sz.csalad().vevoElvetveVisszaall || !m_valasztok.vevoHelyben
                               ? m_valasztok.vevo
                               : m_valasztok.vevoHelyben;
    if (m_valasztok.vevoKereso)
        m_valasztok.vevoKereso(m_sz.vevoKereso());
    if (const auto v = valaszto(m_sz.fej().avkod))
        m_sz.vevoValasztas(v->sor);
    else
        m_sz.vevoMegtartva();
    fejMutatas();
    (m_deviza ? static_cast<QWidget*>(m_deviza) : m_rendmod)->setFocus();
    m_vevoValasztasban = false;
}

void SzamlaSzerkesztoAblak::vevoMezoBelepes()
{
    if (m_vevoNev->hasFocus())
        QTimer::singleShot(0, this, &SzamlaSzerkesztoAblak::vevoValasztas);
    else
        m_vevoNev->setFocus(Qt::ShortcutFocusReason);
}

bool SzamlaSzerkesztoAblak::eventFilter(QObject* figyelt, QEvent* event)
{
    QObject* obj = m_figyeltek.value(figyelt, figyelt);
    if (obj == m_vevoNev && event->type() == QEvent::FocusIn) {
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        // Coming back to the dialog (a picker closed) does not open the picker again.
        if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &SzamlaSzerkesztoAblak::vevoValasztas);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (obj == m_rendszam)
            jarmuValasztas();
        else if (obj == m_uikod)
            dolgozoValasztas();
        else if (obj == m_dolgozoNev && m_valasztok.dolgozokMutatasa
                 && m_sz.csalad().dolgozoValasztas)
            m_valasztok.dolgozokMutatasa();
    }
    if ((obj == m_datum || obj == m_fizhat) && event->type() == QEvent::FocusIn) {
        fejAtvetel();
        obj == m_datum ? m_sz.kelteBelepes() : m_sz.hataridoBelepes();
        fejMutatas();
    }
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            QList<QWidget*> sorrend;
            if (m_deviza)
                sorrend << m_deviza << m_arfolyam << m_nyelv;
            sorrend << m_rendmod << m_fizmod << m_telj << m_datum << m_fizhat;
            // Enter in the second payment panel goes on as from its first panel's field
            QWidget* mezo = qobject_cast<QWidget*>(obj);
            if (QWidget* elso = masodikParja(mezo))
                mezo = elso;
            const int i = int(sorrend.indexOf(mezo));
            if (i >= 0) {
                if (i + 1 < sorrend.size())
                    sorrend[i + 1]->setFocus();
                else if (m_sz.vonalkodOlvaso())
                    m_vonalkod->setFocus();
                else
                    m_racs->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(figyelt, event);
}

} // namespace invoicing::windows
