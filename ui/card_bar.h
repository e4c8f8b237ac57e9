#pragma once

#include <QFrame>

#include <functional>
#include <vector>

#include "cards.h"

class QLabel;
class QPushButton;

namespace tessaly {

// The bar above the list that offers a mounted camera card: its name, size
// and number of files, a button that makes it the source and one that
// ejects it. It changes nothing by itself; the dialog acts on the buttons.
class CCardBar : public QFrame {
public:
    explicit CCardBar(QWidget* parent);

    // Offers the first of `cards`; hides the bar when there is none.
    void Offer(const std::vector<Card>& cards);
    // The card offered; meaningful while the bar is shown.
    [[nodiscard]] const Card& Offered() const { return m_card; }
    // While a card is ejected its button waits.
    void SetEjecting(bool ejecting);

    std::function<void()> onTake;
    std::function<void()> onEject;

    [[nodiscard]] QPushButton* TakeButton() const { return m_take; }
    [[nodiscard]] QPushButton* EjectButton() const { return m_eject; }
    [[nodiscard]] QLabel* Text() const { return m_text; }

private:
    void ShowText(std::int64_t files);

    Card m_card;
    QLabel* m_text;
    QPushButton* m_take;
    QPushButton* m_eject;
    int m_counting = 0;  // which count of files the text waits for
};

}  // namespace tessaly
