// Draws the pictures ORVIK shows, made for ORVIK: the estimator's nine building kinds
// (budynek1.jpg .. budynek9.jpg), the splash (splash.jpg) and the U-value calculator's two
// explanatory drawings of thermal bridges (mostkiCieplne.jpg, mostkiLiniowe.jpg), into the folder
// given.
//   rysuj_obrazy FOLDER
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor szyba(159, 197, 232);
const QColor drewno(122, 82, 48);

void Sciana(QPainter& p, QRectF r, QColor kolor)
{
    p.setBrush(kolor);
    p.drawRect(r);
}

void Okna(QPainter& p, double x0, double y0, int kolumny, int wiersze, double dx, double dy, double w, double h)
{
    p.setBrush(szyba);
    for (int r = 0; r < wiersze; ++r)
        for (int c = 0; c < kolumny; ++c) p.drawRect(QRectF(x0 + c * dx, y0 + r * dy, w, h));
}

void Dach(QPainter& p, QPolygonF ksztalt, QColor kolor)
{
    p.setBrush(kolor);
    p.drawPolygon(ksztalt);
}

void Drzwi(QPainter& p, QRectF r)
{
    p.setBrush(drewno);
    p.drawRect(r);
}

// The nine kinds in the estimator's order, each on a 160 x 160 square with sky and grass.
const std::function<void(QPainter&)> Budynki[9] = {
    [](QPainter& p) { // large prefabricated panels, many storeys
        Sciana(p, {30, 20, 100, 120}, QColor(200, 200, 192));
        Okna(p, 37, 27, 5, 10, 19, 11, 10, 6);
        p.drawLine(QLineF(80, 20, 80, 140));
        p.drawLine(QLineF(30, 80, 130, 80));
    },
    [](QPainter& p) { // a new block of flats with balconies
        Sciana(p, {20, 50, 120, 90}, QColor(242, 226, 196));
        Sciana(p, {16, 44, 128, 6}, QColor(217, 130, 91));
        Okna(p, 30, 60, 5, 3, 23, 26, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(26, 76, 108, 3));
        p.drawRect(QRectF(26, 102, 108, 3));
        Drzwi(p, {72, 118, 16, 22});
    },
    [](QPainter& p) { // traditional brick house of flats
        Sciana(p, {25, 60, 110, 80}, QColor(181, 82, 59));
        Dach(p, QPolygonF({{18, 60}, {80, 22}, {142, 60}}), QColor(107, 58, 42));
        Okna(p, 35, 70, 5, 3, 20, 22, 10, 14);
        Drzwi(p, {74, 118, 12, 22});
    },
    [](QPainter& p) { // school of large panels
        Sciana(p, {8, 70, 144, 70}, QColor(208, 208, 200));
        Okna(p, 14, 78, 9, 2, 16, 26, 12, 16);
        p.drawLine(QLineF(128, 70, 128, 38));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(128, 38, 18, 6));
        p.setBrush(QColor(212, 60, 60));
        p.drawRect(QRectF(128, 44, 18, 6));
    },
    [](QPainter& p) { // traditional brick school with a clock
        Sciana(p, {12, 62, 136, 78}, QColor(201, 116, 79));
        Dach(p, QPolygonF({{52, 62}, {80, 36}, {108, 62}}), QColor(125, 75, 53));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(80, 53), 7, 7);
        Okna(p, 20, 72, 6, 2, 22, 30, 12, 18);
        Drzwi(p, {72, 118, 16, 22});
    },
    [](QPainter& p) { // sports hall under an arched roof
        QPainterPath luk;
        luk.moveTo(10, 80);
        luk.quadTo(80, 20, 150, 80);
        luk.closeSubpath();
        p.setBrush(QColor(138, 160, 173));
        p.drawPath(luk);
        Sciana(p, {10, 80, 140, 60}, QColor(184, 196, 204));
        Okna(p, 18, 88, 1, 1, 0, 0, 124, 10);
        p.setBrush(QColor(74, 90, 100));
        p.drawRect(QRectF(66, 112, 28, 28));
    },
    [](QPainter& p) { // public building with columns
        const QColor kamien(236, 230, 214);
        Dach(p, QPolygonF({{14, 58}, {80, 26}, {146, 58}}), kamien);
        Sciana(p, {18, 58, 124, 8}, kamien);
        for (double x : {26.0, 54.0, 96.0, 124.0}) Sciana(p, {x, 66, 10, 66}, kamien);
        Sciana(p, {14, 132, 132, 8}, kamien);
        Drzwi(p, {72, 96, 16, 36});
    },
    [](QPainter& p) { // hospital with a red cross
        Sciana(p, {16, 36, 128, 104}, QColor(244, 244, 244));
        Okna(p, 24, 78, 6, 3, 20, 20, 12, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(212, 32, 32));
        p.drawRect(QRectF(74, 42, 12, 28));
        p.drawRect(QRectF(66, 50, 28, 12));
    },
    [](QPainter& p) { // single-family house
        Sciana(p, {34, 82, 92, 58}, QColor(240, 217, 168));
        Sciana(p, {104, 48, 10, 24}, QColor(138, 50, 38));
        Dach(p, QPolygonF({{24, 84}, {80, 42}, {136, 84}}), QColor(163, 59, 43));
        Okna(p, 44, 96, 2, 1, 52, 0, 20, 18);
        Drzwi(p, {72, 108, 16, 32});
    },
};

QImage Budynek(int numer)
{
    QImage obraz(160, 160, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(obraz.rect(), QColor(220, 238, 250));
    p.fillRect(QRect(0, 140, 160, 20), QColor(127, 176, 105));
    p.setPen(QPen(QColor(51, 51, 51), 1));
    Budynki[numer](p);
    return obraz;
}

QImage Powitanie()
{
    QImage obraz(730, 523, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient niebo(0, 0, 0, 523);
    niebo.setColorAt(0, Qt::white);
    niebo.setColorAt(1, QColor(207, 227, 243));
    p.fillRect(obraz.rect(), niebo);
    int x = 40;
    for (int numer : {0, 2, 6, 8}) {
        p.drawImage(QRect(x, 300, 140, 140), Budynek(numer));
        x += 165;
    }
    QFont nazwa("Liberation Serif", 72, QFont::Bold, true);
    p.setFont(nazwa);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(40, 150), "ORVIK");
    QFont opis("Liberation Sans", 18);
    p.setFont(opis);
    p.setPen(QColor(51, 51, 51));
    p.drawText(QPointF(44, 200), QString::fromUtf8("Audyt energetyczny budynków"));
    return obraz;
}

// Cross-sections of partitions for the U-value calculator's bridge pages.
const QColor cegla(196, 110, 82);
const QColor izolacja(246, 222, 120);
const QColor beton(178, 178, 172);
const QColor woda(40, 110, 200);
const QColor cieplo(200, 40, 30);

void Warstwa(QPainter& p, QRectF r, QColor kolor)
{
    p.setPen(QPen(QColor(51, 51, 51), 1));
    p.setBrush(kolor);
    p.drawRect(r);
}

void Napis(QPainter& p, QPointF gdzie, const QString& tekst, QColor kolor = QColor(51, 51, 51))
{
    p.setPen(kolor);
    p.drawText(gdzie, tekst);
}

void Strzalka(QPainter& p, QPointF od, QPointF do_, QColor kolor)
{
    p.setPen(QPen(kolor, 2));
    p.drawLine(od, do_);
    const QPointF kierunek = (do_ - od) / std::hypot(do_.x() - od.x(), do_.y() - od.y());
    const QPointF bok(-kierunek.y(), kierunek.x());
    p.setBrush(kolor);
    p.drawPolygon(QPolygonF({do_, do_ - 6 * kierunek + 3 * bok, do_ - 6 * kierunek - 3 * bok}));
}

// The corrections to U: a wall whose insulation has a gap between its boards and is pierced by
// an anchor, and an inverted roof whose rain water runs between the insulation and the membrane.
QImage MostkiCieplne()
{
    QImage obraz(294, 172, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(obraz.rect(), Qt::white);
    p.setFont(QFont("Liberation Sans", 7));

    // The wall, inside on the left.
    Warstwa(p, {20, 20, 36, 130}, cegla);
    Warstwa(p, {56, 20, 34, 61}, izolacja);
    Warstwa(p, {56, 83, 34, 67}, izolacja);
    Warstwa(p, {90, 20, 20, 130}, cegla);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QLineF(34, 118, 100, 118));
    p.drawLine(QLineF(34, 118, 34, 112));
    p.drawLine(QLineF(100, 118, 100, 124));
    Napis(p, {2, 14}, QString::fromUtf8("wewn."));
    Napis(p, {100, 14}, QString::fromUtf8("zewn."));
    Strzalka(p, {124, 70}, {92, 82}, QColor(51, 51, 51));
    Napis(p, {112, 66}, QString::fromUtf8("ΔU''"));
    Strzalka(p, {124, 140}, {76, 120}, QColor(51, 51, 51));
    Napis(p, {110, 158}, QString::fromUtf8("λf, Af, nf"));

    // The inverted roof: ballast, insulation, membrane, slab.
    const double x0 = 160, szer = 124;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    for (double x = x0 + 4; x < x0 + szer; x += 9)
        for (double y = 66; y < 76; y += 5) p.drawEllipse(QPointF(x + (static_cast<int>(y) % 2) * 3, y), 2, 2);
    Warstwa(p, {x0, 78, szer, 30}, QColor(170, 214, 190));
    Warstwa(p, {x0, 110, szer, 4}, QColor(30, 30, 30));
    Warstwa(p, {x0, 114, szer, 28}, beton);
    p.setPen(QPen(woda, 1.5));
    for (double x = x0 + 10; x < x0 + szer; x += 22)
        for (double y : {22.0, 40.0}) p.drawLine(QLineF(x + (y > 30 ? 8 : 0), y, x + (y > 30 ? 4 : -4), y + 8));
    Napis(p, {x0 - 10, 38}, "p", woda);
    Strzalka(p, {x0 + 10, 109}, {x0 + szer - 10, 109}, woda);
    Napis(p, {x0, 160}, QString::fromUtf8("membrana: warstwa n"));
    return obraz;
}

// A wall insulated outside with a floor meeting it: on the left the floor crosses the insulation
// to the outer face, on the right it ends at the wall and the insulation runs on in front of it.
QImage MostkiLiniowe()
{
    QImage obraz(234, 120, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(obraz.rect(), Qt::white);
    for (int panel = 0; panel < 2; ++panel) {
        const double x0 = 8 + panel * 120;
        const bool przecina = panel == 0;
        Warstwa(p, {x0 + 50, 8, 24, 104}, cegla);
        Warstwa(p, {x0 + 74, 8, 20, 104}, izolacja);
        Warstwa(p, {x0, 52, przecina ? 104.0 : 62.0, 16}, beton);
        if (przecina) {
            Strzalka(p, {x0 + 20, 60}, {x0 + 102, 60}, cieplo);
        } else {
            Strzalka(p, {x0 + 20, 60}, {x0 + 60, 60}, cieplo);
            Strzalka(p, {x0 + 66, 60}, {x0 + 82, 60}, QColor(230, 150, 140));
        }
    }
    return obraz;
}

bool Zapisz(const QImage& obraz, const QString& plik)
{
    if (obraz.save(plik, "JPG", 90)) return true;
    std::fprintf(stderr, "rysuj_obrazy: cannot write %s\n", plik.toLocal8Bit().constData());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rysuj_obrazy FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    bool dobrze = true;
    for (int i = 0; i < 9; ++i) dobrze = Zapisz(Budynek(i), folder + QString("budynek%1.jpg").arg(i + 1)) && dobrze;
    dobrze = Zapisz(Powitanie(), folder + "splash.jpg") && dobrze;
    dobrze = Zapisz(MostkiCieplne(), folder + "mostkiCieplne.jpg") && dobrze;
    dobrze = Zapisz(MostkiLiniowe(), folder + "mostkiLiniowe.jpg") && dobrze;
    return dobrze ? 0 : 1;
}
