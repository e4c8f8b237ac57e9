#include "card_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <thread>

#include "card_folder.h"

namespace tessaly {
namespace {

// A label that shows as much of its text as fits, with an ellipsis: the bar
// is as narrow as the list, and its buttons keep their room.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

}  // namespace

CCardBar::CCardBar(QWidget* parent)
    : QFrame(parent),
      m_text(new ElidedLabel(this)),
      m_take(new QPushButton(QCoreApplication::translate("Dialog", "取り込む"), this)),
      m_eject(new QPushButton(QCoreApplication::translate("Dialog", "取り出し"), this)) {
    setObjectName(QStringLiteral("CardBar"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(QCoreApplication::translate("Dialog", "カード"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 1, 1);
    layout->setSpacing(4);
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_take);
    layout->addWidget(m_eject);
    m_take->setFocusPolicy(Qt::TabFocus);
    m_eject->setFocusPolicy(Qt::TabFocus);
    QObject::connect(m_take, &QPushButton::clicked, this, [this] {
        if (onTake) {
            onTake();
        }
    });
    QObject::connect(m_eject, &QPushButton::clicked, this, [this] {
        if (onEject) {
            onEject();
        }
    });
    hide();
}

void CCardBar::Offer(const std::vector<Card>& cards) {
    if (cards.empty()) {
        m_card = Card();
        ++m_counting;
        hide();
        return;
    }
    if (!isHidden() && cards.front().mountRoot == m_card.mountRoot) {
        return;
    }
    m_card = cards.front();
    ShowText(-1);
    show();
    // A card of thousands of pictures is counted off the window's thread.
    const int counting = ++m_counting;
    const QPointer<CCardBar> bar(this);
    std::thread([bar, counting, folder = m_card.mediaFolder] {
        const std::int64_t files = CountFilesBelow(folder);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [bar, counting, files] {
            if (bar && bar->m_counting == counting) {
                bar->ShowText(files);
            }
        });
    }).detach();
}

void CCardBar::ShowText(std::int64_t files) {
    const QLocale locale;
    const QString label = QString::fromStdString(m_card.label);
    const QString size = locale.formattedDataSize(static_cast<qint64>(m_card.capacity), 1,
                                                  QLocale::DataSizeSIFormat);
    const QString text =
        files < 0 ? QCoreApplication::translate("Dialog", "カード「%1」（%2）").arg(label, size)
                  : QCoreApplication::translate("Dialog", "カード「%1」（%2、%3個のファイル）")
                        .arg(label, size, locale.toString(static_cast<qlonglong>(files)));
    m_text->setText(text);
    // The whole text and the folder, where the bar is too narrow for them.
    m_text->setToolTip(text + QLatin1Char('\n') + QString::fromStdString(m_card.mediaFolder));
    // Each button says what it acts on, for a screen reader.
    m_take->setAccessibleDescription(text);
    m_eject->setAccessibleDescription(text);
}

void CCardBar::SetEjecting(bool ejecting) {
    m_eject->setEnabled(!ejecting);
    m_take->setEnabled(!ejecting);
}

}  // namespace tessaly
