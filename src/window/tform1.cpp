#include "tform1.h"

#include "colour_image.h"
#include "dispersion_readout.h"
#include "ui_tform1.h"

#include <QKeyEvent>
#include <QLocale>

namespace umlenkmagnet {

namespace {

constexpr QRect kRestoredBounds(160, 149, 1097, 797);
constexpr int kExampleFieldScale = 630;
constexpr int kExampleDispersion = 239;
constexpr int kFormFontPixels = 11;
constexpr int kCaptionFontPixels = 13;

// The layout was drawn for a font narrower than the usual sans-serif; its semi-condensed
// form keeps every caption within the width the layout gives it.
QFont layoutFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

FieldMap loadGradientFieldMap()
{
    return FieldMap(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
}

// The keys of a scroll bar with the focus: left and up step towards the minimum,
// right and down towards the maximum, whichever way the bar lies.
QAbstractSlider::SliderAction scrollActionForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return QAbstractSlider::SliderNoAction;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_fieldMap(loadGradientFieldMap())
    , m_tracer(m_fieldMap)
{
    ui->setupUi(this);
    applyFonts();
    for (QScrollBar* bar : {ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3}) {
        bar->installEventFilter(this);
    }
    // Labels take the width of their text, as the read-out does after each change.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        label->adjustSize();
    }
    setGeometry(kRestoredBounds);
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::applyFonts()
{
    setFont(layoutFont(kFormFontPixels, QFont::Normal));
    const QFont caption = layoutFont(kCaptionFontPixels, QFont::Bold);
    ui->Panel1->setFont(caption);
    ui->Panel2->setFont(caption);
    ui->Button5->setFont(caption);
    ui->Label5->setFont(layoutFont(kCaptionFontPixels, QFont::Normal));
}

void TForm1::connectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui->ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    // A radio button's click counts when it becomes checked, by the user or by the program;
    // clicking the one already checked changes nothing.
    connect(ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton1Click();
        }
    });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton2Click();
        }
    });
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::applySettings(const TracerSettings& settings)
{
    ui->ScrollBar1->setValue(settings.fieldScalePosition);
    ui->ScrollBar2->setValue(settings.dispersionPosition);
    (settings.gradientOn ? ui->RadioButton1 : ui->RadioButton2)->setChecked(true);
    ui->ScrollBar3->setValue(settings.target.top);
}

void TForm1::start()
{
    ui->Button1->click();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollBar turns left and right round on horizontal bars; the keys are mapped here instead.
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && event->type() == QEvent::KeyPress) {
        const QAbstractSlider::SliderAction action = scrollActionForKey(static_cast<QKeyEvent*>(event)->key());
        if (action != QAbstractSlider::SliderNoAction) {
            bar->triggerAction(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm1::readout() const
{
    return ui->Label5->text();
}

QImage TForm1::drawingAreaImage()
{
    const QRect area = ui->PaintBox1->geometry();
    QImage image(area.size(), QImage::Format_RGB32);
    render(&image, QPoint(), QRegion(area));
    return image;
}

TracerSettings TForm1::settingsFromControls() const
{
    const QRect target = ui->Shape1->geometry();
    return TracerSettings{
        ui->ScrollBar1->value(),
        ui->ScrollBar2->value(),
        ui->RadioButton1->isChecked(),
        TargetRect{target.left(), target.top(), target.width(), target.height()},
    };
}

void TForm1::Button1Click()
{
    ++m_runCount;
    m_tracer.run(settingsFromControls(), *ui->PaintBox1);
    ui->PaintBox1->repaintChanges();
}

void TForm1::ScrollBar1Change()
{
    ui->Button1->click();
}

void TForm1::ScrollBar2Change()
{
    ui->Button1->click();
    ui->Label5->setText(dispersionReadout(ui->ScrollBar2->value(), m_tracer.dispersionFraction(), QLocale()));
    ui->Label5->adjustSize();
}

void TForm1::ScrollBar3Change()
{
    ui->Shape1->move(ui->Shape1->x(), ui->ScrollBar3->value());
    ui->Button1->click();
}

void TForm1::RadioButton1Click()
{
    ui->Image1->show();
    ui->Image2->hide();
    ui->Button1->click();
}

void TForm1::RadioButton2Click()
{
    ui->Image2->show();
    ui->Image1->hide();
    ui->Button1->click();
}

void TForm1::Button4Click()
{
    ui->ScrollBar1->setValue(kExampleFieldScale);
    ui->ScrollBar2->setValue(kExampleDispersion);
    ui->Button1->click();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button2Click()
{
    ui->Panel3->show();
}

void TForm1::Button5Click()
{
    ui->Panel3->hide();
    QCoreApplication::processEvents();
    ui->Button1->click();
}

} // namespace umlenkmagnet
