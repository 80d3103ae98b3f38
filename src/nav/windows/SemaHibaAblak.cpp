/*
 * Builds a modal red warning dialog that lists errors one per line in a read-only text box under a
 * bold headline. The static mutat creates it on the stack, fills it through beallit and blocks in
 * exec until Rendben or the close box ends it.
 */
#include "nav/windows/SemaHibaAblak.h"

#include "nav/windows/GombAlapertelmezes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nav {

SemaHibaAblak::SemaHibaAblak(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Program üzenet"));
    setAutoFillBackground(true);
    // The autoFillBackground set above makes the dialog paint this red Window colour behind its
    // children, which inherit the palette.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(200, 30, 30));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    m_luzenet = new QLabel(QStringLiteral("A számla formailag hibás, nem küldhető be."), this);
    QFont f = m_luzenet->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    m_luzenet->setFont(f);
    m_hibak = new QPlainTextEdit(this);
    m_hibak->setReadOnly(true);
    // NoWrap keeps each error on one visual line; long ones scroll sideways instead.
    m_hibak->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* rendben = new QPushButton(QStringLiteral("Rendben"), this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(m_luzenet);
    l->addWidget(m_hibak, 1);
    l->addWidget(rendben, 0, Qt::AlignRight);
    resize(760, 420);

    connect(rendben, &QPushButton::clicked, this, &QDialog::accept);
    enterNemNyomGombot(this);
}

void SemaHibaAblak::beallit(const QStringList& hibak)
{
    m_hibak->clear();
    // Each list entry becomes one line, so an empty list leaves the box empty.
    m_hibak->setPlainText(hibak.join(u'\n'));
}

QString SemaHibaAblak::hibaSzoveg() const
{
    return m_hibak->toPlainText();
}

void SemaHibaAblak::mutat(const QStringList& hibak, QWidget* parent)
{
    SemaHibaAblak ablak(parent);
    ablak.beallit(hibak);
    ablak.exec();
}

} // namespace nav
