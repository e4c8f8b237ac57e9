// Camera cards: the bar above the list that offers a mounted card as the
// source, and its ejection once the pictures are in.

#include <QPushButton>

#include <string>
#include <vector>

#include "card_bar.h"
#include "file_list_view.h"
#include "main_dlg.h"

namespace tessaly {

void CMainDlg::SetCardService(CardService* cards) {
    if (cards == nullptr) {
        m_desktopCards = std::make_unique<DesktopCards>();
        cards = m_desktopCards.get();
    } else {
        m_desktopCards.reset();
    }
    m_cards = cards;
    m_cards->Watch([this] { OfferCards(); });
    OfferCards();
}

void CMainDlg::OfferCards() {
    const std::vector<Card> cards = m_cards != nullptr ? m_cards->Cards() : std::vector<Card>();
    m_cardBar->Offer(cards);
    QRect list = m_listPlace;
    // Offered even while the window is not shown yet (a card in its reader
    // at the start).
    if (!m_cardBar->isHidden()) {
        const int height = m_cardBar->sizeHint().height();
        m_cardBar->setGeometry(list.x(), list.y(), list.width(), height);
        list.setTop(list.top() + height + 2);
    }
    m_list->setGeometry(list);
}

void CMainDlg::OnTakeCard() {
    if (m_busy) {
        return;
    }
    // Nothing changed before the user chose the card.
    OpenSource(m_cardBar->Offered().mountRoot);
}

void CMainDlg::OnEjectCard() {
    if (m_busy) {
        return;
    }
    const Card card = m_cardBar->Offered();
    m_cardBar->SetEjecting(true);
    m_cards->Eject(card.mountRoot, [this, card](const std::string& failure) {
        m_cardBar->SetEjecting(false);
        if (!failure.empty()) {
            Messages().Show(MessageIcon::Warning, failure);
            return;
        }
        Messages().Show(MessageIcon::Information, EjectedText(card.label));
        OfferCards();
    });
}

}  // namespace tessaly
