#pragma once

#include <QByteArrayView>
#include <QHash>

#include <vector>

namespace kovanta {

/// For each text its place in an order of the distinct texts, which `order` gives as their numbers in the sequence of
/// first appearance; equal texts share one place, so that each distinct text is compared only once.
template <typename Order>
std::vector<qint64> ranksOf(const std::vector<QByteArrayView>& texts, Order order)
{
    QHash<QByteArrayView, int> numberOfText;
    numberOfText.reserve(std::ssize(texts));
    std::vector<QByteArrayView> distinct;
    std::vector<qint64> ranks;
    ranks.reserve(texts.size());
    for (const QByteArrayView text : texts) {
        auto known = numberOfText.constFind(text);
        if (known == numberOfText.constEnd()) {
            known = numberOfText.insert(text, static_cast<int>(distinct.size()));
            distinct.push_back(text);
        }
        ranks.push_back(*known);
    }
    const std::vector<int> inOrder = order(distinct);
    std::vector<qint64> rankOfNumber(inOrder.size());
    for (int rank = 0; rank < std::ssize(inOrder); ++rank)
        rankOfNumber[inOrder[rank]] = rank;
    for (qint64& rank : ranks)
        rank = rankOfNumber[rank];
    return ranks;
}

} // namespace kovanta
