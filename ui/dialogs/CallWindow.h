// The window in which the human makes his call of an auction, over the table: each variant that
// bids its contract so has its own (its presenter opens it), with the "Conseil" of a bidding window.
#pragma once

#include "dialogs/BidAdvice.h"

#include "auction/ContractAuction.h"

#include <QDialog>

class TCallWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // The call made, once the window has closed.
    virtual quorvane::AuctionCall Call() const = 0;
    // The expert's call shown with its points, and chosen in the window when it is a bid.
    virtual void ShowAdvice(const quorvane::CallChoice& choice) = 0;

    TBidAdvice* Advice = nullptr; // its "Conseil" and "Pourquoi ?"
};
