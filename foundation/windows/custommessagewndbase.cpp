#include "foundation/windows/custommessagewndbase.h"

#include "platform/vcl/image.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCustomMessageWndBase, TBaseForm::StaticClass())

namespace {

QStyle::StandardPixmap StandardIcon(quint16 id)
{
    switch (id) {
    case TCustomMessageWndBase::IDI_HAND:
        return QStyle::SP_MessageBoxCritical;
    case TCustomMessageWndBase::IDI_QUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case TCustomMessageWndBase::IDI_EXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    case TCustomMessageWndBase::IDI_ASTERISK:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_DesktopIcon;
    }
}

} // namespace

TCustomMessageWndBase::TCustomMessageWndBase(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsDialog);
    setBackgroundRole(QPalette::Base);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);

    IconImage = new Vcl::TImage(this);
    IconImage->SetName(QStringLiteral("IconImage"));
    IconImage->SetAutoSize(true);
    IconImage->setGeometry(16, 16, 57, 57);

    MessagePanel = new Vcl::TPanel(this);
    MessagePanel->SetName(QStringLiteral("MessagePanel"));
    MessagePanel->SetBevelOuter(Vcl::TPanel::bvNone);
    MessagePanel->setGeometry(88, 16, 541, 57);

    MessageLabel = new Vcl::TLabel(this, MessagePanel);
    MessageLabel->SetName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setPixelSize(15);
    MessageLabel->setFont(messageFont);
    auto* layout = new QVBoxLayout(MessagePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MessageLabel);

    ButtonsPanel = new Vcl::TPanel(this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->SetBevelOuter(Vcl::TPanel::bvNone);

    SetClientSize(645, 305);
    Resize();
}

void TCustomMessageWndBase::SetMessage(const QString& message)
{
    FMessage = message;
    MessageLabel->setText(message);
    Resize();
}

void TCustomMessageWndBase::SetIconResID(quint16 id)
{
    FIconResID = id;
    const QIcon icon = QApplication::style()->standardIcon(StandardIcon(id));
    IconImage->SetPicture(icon.pixmap(32, 32));
    Resize();
}

void TCustomMessageWndBase::Resize()
{
    if (FInLayout)
        return;
    FInLayout = true;
    const int panelLeft = 2 * IconImage->x() + IconImage->width();
    const int panelWidth = width() - panelLeft - IconImage->x();
    int h = 0;
    if (!FMessage.isEmpty()) {
        // Measured in the font the label shows it in: measured in the window's own, smaller
        // font, a long message would be cut off at the bottom of the panel.
        const QFontMetrics metrics(MessageLabel->font());
        h = metrics.boundingRect(QRect(0, 0, qMax(panelWidth - 1, 1), 0), Qt::TextWordWrap, FMessage).height();
    }
    const int panelHeight = qMax(h, IconImage->height());
    MessagePanel->setGeometry(panelLeft, MessagePanel->y(), panelWidth, panelHeight);
    const int clientHeight = 2 * MessagePanel->y() + panelHeight + 65;
    ButtonsPanel->setGeometry(0, clientHeight - 65, width(), 65);
    // Through SetClientSize: a shown window's dialog border holds its size against the user,
    // not against its own layout.
    if (height() != clientHeight)
        SetClientSize(width(), clientHeight);
    FInLayout = false;
    // The window's handler last, once per layout: the new size the layout gives a shown
    // window comes back here while the layout runs, and this run is the one that reports it.
    if (OnResize)
        OnResize(this);
}
