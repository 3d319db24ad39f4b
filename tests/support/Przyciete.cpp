#include "support/Przyciete.h"

#include "platform/ui/WinControl.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>

namespace orvik::test {
namespace {

// The part of the widget its containers let be seen, in its own coordinates. What lies outside a
// scroll area's viewport is seen by scrolling: the clipping stops there.
QRect Widoczne(const QWidget& w)
{
    QRect widoczne = w.rect();
    for (const QWidget* p = w.isWindow() ? nullptr : w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        const auto* obszar = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (obszar && obszar->viewport() == p) break;
        widoczne &= QRect(w.mapFrom(p, QPoint(0, 0)), p->size());
    }
    return widoczne;
}

std::string Sciezka(const QWidget& w)
{
    std::string sciezka;
    for (const TControl* c = TControl::OfWidget(const_cast<QWidget*>(&w)); c; c = c->Parent()) {
        const std::string nazwa = c->Name().empty() ? "?" : c->Name();
        sciezka = sciezka.empty() ? nazwa : nazwa + "/" + sciezka;
    }
    return sciezka;
}

class Szukanie {
public:
    std::vector<Przyciecie> wynik;

    // The text, laid out where its control draws it, must lie inside the room and the part of the
    // widget that is seen.
    void Sprawdz(const QWidget& w, const std::string& co, const QString& tekst, const QRect& potrzebny, const QRect& miejsce)
    {
        const QRect dostepne = miejsce & Widoczne(w);
        if (dostepne.contains(potrzebny)) return;
        const std::string gdzie = Sciezka(w) + (co.empty() ? "" : " " + co);
        wynik.push_back({gdzie, tekst.toStdString(), potrzebny.size(), dostepne.size(), &w});
    }

    void Etykieta(const QLabel& l)
    {
        if (l.text().isEmpty()) return;
        const QRect miejsce = l.contentsRect();
        const int flagi = static_cast<int>(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
        Sprawdz(l, "", l.text(), l.fontMetrics().boundingRect(miejsce, flagi, l.text()), miejsce);
    }

    void Przycisk(const QPushButton& b)
    {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opcje;
        opcje.initFrom(&b);
        opcje.text = b.text();
        if (b.autoDefault()) opcje.features |= QStyleOptionButton::AutoDefaultButton;
        if (b.isDefault()) opcje.features |= QStyleOptionButton::DefaultButton;
        const QRect wnetrze = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, &b);
        QSize rozmiar = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
        if (!b.icon().isNull()) {
            const QSize ikona = b.icon().actualSize(b.iconSize());
            rozmiar = QSize(rozmiar.width() + ikona.width() + 4, std::max(rozmiar.height(), ikona.height()));
        }
        Sprawdz(b, "", b.text(), QStyle::alignedRect(b.layoutDirection(), Qt::AlignCenter, rozmiar, wnetrze), wnetrze);
    }

    void Wybor(const QAbstractButton& b, QStyle::SubElement zawartosc)
    {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opcje;
        opcje.initFrom(&b);
        opcje.text = b.text();
        const QRect miejsce = b.style()->subElementRect(zawartosc, &opcje, &b);
        const int flagi = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        Sprawdz(b, "", b.text(), b.fontMetrics().boundingRect(miejsce, flagi, b.text()), miejsce);
    }

    void Grupa(const QGroupBox& g)
    {
        if (g.title().isEmpty()) return;
        QStyleOptionGroupBox opcje;
        opcje.initFrom(&g);
        opcje.text = g.title();
        opcje.lineWidth = 1;
        opcje.textAlignment = g.alignment();
        opcje.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect podpis = g.style()->subControlRect(QStyle::CC_GroupBox, &opcje, QStyle::SC_GroupBoxLabel, &g);
        Sprawdz(g, "(podpis)", g.title(), podpis, g.rect());
    }

    void ListaWyboru(const QComboBox& c)
    {
        QStyleOptionComboBox opcje;
        opcje.initFrom(&c);
        opcje.editable = c.isEditable();
        opcje.frame = c.hasFrame();
        // Where the chosen item's text stands: in the line edit, inside its margins, or drawn into
        // the edit field a pixel in from each side.
        QRect miejsce;
        if (const QLineEdit* pole = c.lineEdit()) {
            const int margines = 2;
            miejsce = pole->contentsRect().adjusted(margines, 0, -margines, 0).translated(pole->pos());
        } else {
            miejsce = c.style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, &c).adjusted(1, 0, -1, 0);
        }
        const QFontMetrics metryki = c.fontMetrics();
        for (int i = 0; i < c.count(); ++i) {
            const QString tekst = c.itemText(i);
            if (tekst.isEmpty()) continue;
            const QRect potrzebny = QStyle::alignedRect(c.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                        QSize(metryki.horizontalAdvance(tekst), metryki.height()), miejsce);
            Sprawdz(c, "(element " + std::to_string(i) + ")", tekst, potrzebny, miejsce);
        }
    }

    void Lista(const QListView& v)
    {
        const QAbstractItemModel* model = v.model();
        if (!model) return;
        for (int r = 0; r < model->rowCount(v.rootIndex()); ++r) {
            const QModelIndex element = model->index(r, v.modelColumn(), v.rootIndex());
            const QString tekst = element.data(Qt::DisplayRole).toString();
            if (tekst.isEmpty() || v.isRowHidden(r)) continue;
            const QSize potrzeba = v.sizeHintForIndex(element);
            const QRect wiersz = v.visualRect(element);
            const QRect miejsce(0, wiersz.top(), v.viewport()->width(), wiersz.height());
            if (potrzeba.width() <= miejsce.width() && potrzeba.height() <= miejsce.height()) continue;
            wynik.push_back({Sciezka(v) + " (element " + std::to_string(r) + ")", tekst.toStdString(), potrzeba,
                             miejsce.size(), &v});
        }
    }

    void Siatka(const QTableView& t)
    {
        const QAbstractItemModel* model = t.model();
        if (!model) return;
        const int linia = t.showGrid() ? 1 : 0;
        const int margines = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
        const QFontMetrics metryki = t.fontMetrics();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int k = 0; k < model->columnCount(); ++k) {
                const QString tekst = model->index(r, k).data(Qt::DisplayRole).toString();
                if (tekst.isEmpty()) continue;
                const QSize potrzeba(metryki.horizontalAdvance(tekst) + 2 * margines, metryki.height());
                const QSize miejsce(t.columnWidth(k) - linia, t.rowHeight(r) - linia);
                if (potrzeba.width() <= miejsce.width() && potrzeba.height() <= miejsce.height()) continue;
                wynik.push_back({Sciezka(t) + " [" + std::to_string(k) + "," + std::to_string(r) + "]",
                                 tekst.toStdString(), potrzeba, miejsce, &t});
            }
        }
        Przewijanie(t);
    }

    // A grid made to scroll holds more columns (rows) than its frame; one whose columns (rows) miss
    // the inside of its frame by less than the last of them was meant to show them all, and its
    // scroll bar takes the room of what it shows.
    void Przewijanie(const QTableView& t)
    {
        const QAbstractItemModel* model = t.model();
        const int kolumny = model->columnCount();
        const int wiersze = model->rowCount();
        if (kolumny == 0 || wiersze == 0) return;
        int szerokosc = 0;
        int wysokosc = 0;
        for (int k = 0; k < kolumny; ++k) szerokosc += t.columnWidth(k);
        for (int r = 0; r < wiersze; ++r) wysokosc += t.rowHeight(r);
        const QRect wnetrze = t.contentsRect();
        const auto brakuje = [](int potrzeba, int jest, int ostatnia) { return potrzeba > jest && potrzeba - jest < ostatnia; };
        if (brakuje(szerokosc, wnetrze.width(), t.columnWidth(kolumny - 1)))
            wynik.push_back({Sciezka(t) + " (kolumny)", "", QSize(szerokosc, wysokosc), wnetrze.size(), &t});
        if (brakuje(wysokosc, wnetrze.height(), t.rowHeight(wiersze - 1)))
            wynik.push_back({Sciezka(t) + " (wiersze)", "", QSize(szerokosc, wysokosc), wnetrze.size(), &t});
    }
};

} // namespace

std::vector<Przyciecie> Przyciete(QWidget& okno)
{
    Szukanie szukanie;
    QList<QWidget*> widzety = okno.findChildren<QWidget*>();
    widzety.prepend(&okno);
    for (const QWidget* w : widzety) {
        if (!w->isVisible()) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) szukanie.Etykieta(*l);
        else if (const auto* b = qobject_cast<const QPushButton*>(w)) szukanie.Przycisk(*b);
        else if (const auto* p = qobject_cast<const QCheckBox*>(w)) szukanie.Wybor(*p, QStyle::SE_CheckBoxContents);
        else if (const auto* o = qobject_cast<const QRadioButton*>(w)) szukanie.Wybor(*o, QStyle::SE_RadioButtonContents);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) szukanie.Grupa(*g);
        else if (const auto* c = qobject_cast<const QComboBox*>(w)) szukanie.ListaWyboru(*c);
        else if (const auto* t = qobject_cast<const QTableView*>(w)) szukanie.Siatka(*t);
        else if (const auto* v = qobject_cast<const QListView*>(w)) szukanie.Lista(*v);
    }
    return szukanie.wynik;
}

std::string Opis(const Przyciecie& p)
{
    const auto rozmiar = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    return p.gdzie + " \"" + p.tekst + "\": needs " + rozmiar(p.potrzeba) + ", has " + rozmiar(p.miejsce);
}

} // namespace orvik::test
