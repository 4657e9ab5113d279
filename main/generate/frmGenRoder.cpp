#include "generate/frmGenRoder.h"

#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"
#include "generate/RoderProfile.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr int kRoderSketchSize = 150;

// The C3 profile scaled into the sketch, about its centre.
QPainterPath roderSketchOutline(double scale)
{
    QPainterPath path;
    const double R = 11, e = 0.7 * 2.5; // the eccentricity drawn larger so the lobes show
    for (int n = 0; n <= 360; n += 2) {
        const double t = n * std::numbers::pi / 180;
        const double x = R * std::cos(t) - 2 * e * std::cos(2 * t) + e * std::cos(4 * t);
        const double y = R * std::sin(t) + 2 * e * std::sin(2 * t) + e * std::sin(4 * t);
        const QPointF p(x * scale, -y * scale);
        if (n == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// zones: false for the Dm / 2e sketch, true for the zones with their tolerances.
QPixmap roderSketch(bool zones)
{
    QPixmap pix(kRoderSketchSize, kRoderSketchSize);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kRoderSketchSize / 2.0, kRoderSketchSize / 2.0);
    const double scale = kRoderSketchSize * 0.36 / 11;
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(roderSketchOutline(scale));
    const double rim = 13.5 * scale;
    if (!zones) {
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        p.drawEllipse(QPointF(0, 0), 11 * scale, 11 * scale);
        p.drawLine(QPointF(-11 * scale, 0), QPointF(11 * scale, 0));
        p.setPen(Qt::blue);
        p.drawText(QPointF(-8, -4), QStringLiteral("Dm"));
        p.setPen(Qt::red);
        p.drawText(QPointF(rim - 14, -rim + 8), QStringLiteral("2e"));
        return pix;
    }
    for (int lobe : {60, 180, 300}) {
        const double t = lobe * std::numbers::pi / 180;
        for (int side : {-7, 7}) {
            const double s = (lobe + side) * std::numbers::pi / 180;
            p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
            p.drawLine(QPointF(0, 0), QPointF(rim * std::cos(s), -rim * std::sin(s)));
        }
        p.setPen(Qt::red);
        p.drawText(QPointF(rim * std::cos(t) - 10, -rim * std::sin(t) + 4), QStringLiteral("t3,t4"));
        const double f = (lobe + 60) * std::numbers::pi / 180;
        p.setPen(Qt::blue);
        p.drawText(QPointF(0.8 * rim * std::cos(f) - 10, -0.8 * rim * std::sin(f) + 4), QStringLiteral("t1,t2"));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(4, -4), QStringLiteral("A"));
    return pix;
}

} // namespace

frmGenRoder::frmGenRoder(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Roder profile generation"));
    Frame1 = new QGroupBox(QStringLiteral("Polygon data"), this);
    comboTyp = new QComboBox(Frame1);
    for (const generate::RoderSize& s : generate::RoderSizes())
        comboTyp->addItem(QLatin1String(s.name));
    comboTyp->setCurrentIndex(-1);
    txtDm = generate::NumberField(QString(), Frame1);
    txtE = generate::NumberField(QString(), Frame1);
    txtDens = generate::NumberField(QStringLiteral("1"), Frame1);
    Option1[0] = new QRadioButton(QStringLiteral("Int"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Ext"), Frame1);
    Option1[1]->setChecked(true);
    auto* grid1 = new QGridLayout(Frame1);
    int r = 0;
    for (auto [label, field] : {std::pair<const char*, QWidget*>{"Typ", comboTyp}, {"Dm =", txtDm}, {"2e =", txtE},
                                {"Pts/deg", txtDens}}) {
        grid1->addWidget(new QLabel(QLatin1String(label), Frame1), r, 0);
        grid1->addWidget(field, r++, 1);
    }
    grid1->addWidget(Option1[0], r, 0);
    grid1->addWidget(Option1[1], r, 1);

    Frame2 = new QGroupBox(QStringLiteral("Tolerances"), this);
    const auto num = [this](double v) { return generate::NumberField(numtext::NumberText(v), Frame2); };
    txtA = num(14);
    txtt1 = num(19.0 / 10000);
    txtt2 = num(-19.0 / 10000);
    txtt3 = num(7.0 / 1000);
    txtt4 = num(-19.0 / 10000);
    auto* grid2 = new QGridLayout(Frame2);
    grid2->addWidget(new QLabel(QStringLiteral("A ="), Frame2), 0, 0);
    grid2->addWidget(txtA, 0, 1);
    grid2->addWidget(new QLabel(QStringLiteral("Upper Tols:"), Frame2), 1, 1);
    grid2->addWidget(new QLabel(QStringLiteral("Lower Tols:"), Frame2), 1, 3);
    grid2->addWidget(new QLabel(QStringLiteral("t1 ="), Frame2), 2, 0);
    grid2->addWidget(txtt1, 2, 1);
    grid2->addWidget(new QLabel(QStringLiteral("t2 ="), Frame2), 2, 2);
    grid2->addWidget(txtt2, 2, 3);
    grid2->addWidget(new QLabel(QStringLiteral("t3 ="), Frame2), 3, 0);
    grid2->addWidget(txtt3, 3, 1);
    grid2->addWidget(new QLabel(QStringLiteral("t4 ="), Frame2), 3, 2);
    grid2->addWidget(txtt4, 3, 3);

    Image1 = new QLabel(this);
    Image1->setPixmap(roderSketch(false));
    Image2 = new QLabel(this);
    Image2->setPixmap(roderSketch(true));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* rows = new QGridLayout;
    rows->addWidget(Frame1, 0, 0);
    rows->addWidget(Image1, 0, 1);
    rows->addWidget(Frame2, 1, 0);
    rows->addWidget(Image2, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(comboTyp, &QComboBox::activated, this, &frmGenRoder::comboTyp_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmGenRoder::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmGenRoder* frmGenRoder::Open(QWidget* owner) { return generate::OpenDialog<frmGenRoder>(owner, false); }

void frmGenRoder::comboTyp_Click(int index)
{
    const auto& sizes = generate::RoderSizes();
    if (index < 0 || index >= static_cast<int>(sizes.size()))
        return;
    txtDm->setText(numtext::NumberText(sizes[static_cast<size_t>(index)].dm));
    txtE->setText(numtext::NumberText(sizes[static_cast<size_t>(index)].twoE));
}

bool frmGenRoder::OKButton_Click()
{
    const std::initializer_list<QLineEdit*> order = {txtDm, txtE, txtDens, txtA, txtt1, txtt2, txtt3, txtt4};
    if (!generate::CheckNumberFields(order))
        return false;
    double v[8];
    int k = 0;
    for (QLineEdit* field : order)
        generate::FieldValue(field->text(), v[k++]);
    return GenerateRoder(v[0], v[1], v[2], Option1[0]->isChecked(), v[3], v[4], v[5], v[6], v[7]);
}

bool frmGenRoder::GenerateRoder(double Dm, double e, double Dens, bool Internal, double a, double T1, double T2,
                                double t3, double t4)
{
    generate::RoderInput in{Dm, e, Dens, Internal, a, T1, T2, t3, t4};
    // A refused input keeps the dialog open for a correction; once the generation ran it closes.
    if (!generate::RoderInputProblem(in).isEmpty())
        return generate::GenerateRoder(in);
    const bool made = generate::GenerateRoder(in);
    close();
    return made;
}
