// Shows a three-page sample in a preview with its navigator and saves a screenshot of the whole
// screen: run under a virtual X server, xvfb-run -a print_preview_screenshot shot.png.
#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmGraphics.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <string>

using namespace orvik;

namespace {

QImage photograph()
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(60 + x / 2, 120 + y / 3, 200));
    return image;
}

void buildSample(TQmPreview& preview)
{
    preview.Clear();
    preview.BeginUpdate();
    preview.Margins().SetVisible(true);
    preview.Header().SetVisible(true);
    preview.Header().CaptionLeft().SetCaption("ORVIK – analiza energetyczna");
    preview.Footer().SetVisible(true);
    preview.Footer().CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
    TQmCanvas& canvas = preview.Canvas();
    const char* titles[] = {"Dane budynku", "Przegrody zewnętrzne", "Zapotrzebowanie na ciepło"};
    for (int page = 0; page < 3; ++page) {
        if (page > 0) preview.NewPage();
        canvas.SetFont("Arial", 18, QmColorBlack, {true, false, false, false});
        canvas.TextOutCenter(105, 30, titles[page], qmMillimeters);
        canvas.SetFont("Arial", 10, QmColorBlack, {});
        canvas.Pen().SetWidth(4);
        canvas.Rectangle(20, 45, 190, 120);
        canvas.StretchDraw(30, 55, 95, 110, *TQmJpegImage::FromImage(photograph()), qmMillimeters);
        canvas.TextBox(105, 55, 180, 0,
                       "Budynek mieszkalny jednorodzinny, ściany z cegły pełnej ocieplone styropianem, "
                       "stropodach wentylowany, okna PCV.",
                       TQmAlignment::LeftJustify, 2, qmTop, qmMillimeters);
        for (int row = 0; row < 8; ++row) {
            canvas.Brush().SetColor(row == 0 ? QmColorSilver : QmColorWhite);
            canvas.TextBox(20, 130 + row * 8, 190, 138 + row * 8,
                           row == 0 ? "Pozycja" : "Wiersz " + std::to_string(row), TQmAlignment::LeftJustify, 1,
                           qmMiddle, qmMillimeters);
            canvas.Brush().SetStyle(TQmBrushStyle::Clear);
        }
    }
    preview.EndUpdate();
    preview.FirstPage();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("preview.png");

    QWidget window;
    window.setWindowTitle("Podgląd wydruku");
    auto* layout = new QVBoxLayout(&window);
    auto* preview = new TQmPreview(std::make_unique<TQmImagePrintDevice>(300));
    auto* navigator = new TQmPageNavigator;
    navigator->SetPreview(preview);
    layout->addWidget(preview, 1);
    layout->addWidget(navigator, 0, Qt::AlignHCenter);
    window.resize(900, 760);
    window.move(0, 0);
    buildSample(*preview);
    window.show();
    preview->NextPage();
    preview->FitWholePage();

    QTimer::singleShot(1500, [&] {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        const bool saved = shot.save(file, "PNG");
        std::printf("%s %dx%d\n", saved ? "saved" : "not saved", shot.width(), shot.height());
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
