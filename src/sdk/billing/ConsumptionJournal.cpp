#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::Purchase;

namespace {

bool namesAny(const std::vector<PurchaseName>& names, const PurchaseName& name) {
    return std::ranges::any_of(names,
                               [&](const PurchaseName& other) { return name.isOfSamePurchase(other); });
}

std::vector<PurchaseName> namesOf(const platform::Billing::Purchases& purchases) {
    std::vector<PurchaseName> names;
    std::ranges::transform(purchases, std::back_inserter(names), &PurchaseName::of);
    return names;
}

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    JournalSave::Content saved = JournalSave::read();
    m_ofEarlierRuns = std::move(saved.noted);
    m_paidOut = std::move(saved.paidOut);
    m_settledBefore = std::move(saved.settledBefore);
}

bool ConsumptionJournal::holds(const Entries& entries, const PurchaseName& name) {
    return std::ranges::any_of(entries,
                               [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
}

bool ConsumptionJournal::isPaidOut(const PurchaseName& name) const {
    return holds(m_paidOut, name);
}

void ConsumptionJournal::asked(const Purchase& purchase) {
    const PurchaseName name = PurchaseName::of(purchase);
    if (name.empty() || holds(m_ofEarlierRuns, name) || holds(m_ofThisRun, name) || isPaidOut(name) ||
        m_settledBefore.contains(name.orderId))
        return;
    m_ofThisRun.push_back({.name = name, .itemId = purchase.itemId});
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::paidOut(const PurchaseName& name, const std::string& itemId) {
    if (name.empty())
        return;
    for (Entries* noted : {&m_ofEarlierRuns, &m_ofThisRun})
        std::erase_if(*noted, [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
    m_settledBefore.erase(name.orderId);
    m_paidOut.push_back({.name = name, .itemId = itemId});
    write();
}

std::vector<ConsumptionJournal::Entry> ConsumptionJournal::owedAfter(const Purchases& listed) {
    const std::vector<PurchaseName> names = namesOf(listed);
    bool learned = false;
    for (Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (Entry& entry : *entries)
            for (const PurchaseName& name : names)
                if (entry.name.isOfSamePurchase(name))
                    learned = entry.name.learn(name) || learned;
    if (learned)
        write();

    std::vector<Entry> owed;
    std::ranges::copy_if(m_ofEarlierRuns, std::back_inserter(owed),
                         [&](const Entry& entry) { return !namesAny(names, entry.name); });
    return owed;
}

std::optional<PurchaseName> ConsumptionJournal::nameReported(const Purchase& reported,
                                                             const Purchases& listed) const {
    PurchaseName name = PurchaseName::of(reported);
    bool known = false;
    const auto learnFrom = [&](const PurchaseName& other) {
        if (name.isOfSamePurchase(other)) {
            name.learn(other);
            known = true;
        }
    };
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (const Entry& entry : *entries)
            learnFrom(entry.name);
    std::ranges::for_each(namesOf(listed), learnFrom);
    if (name.tokenDigest.empty() && !known)
        return std::nullopt;
    return name;
}

void ConsumptionJournal::write() const {
    JournalSave::Content content{
        .noted = m_ofEarlierRuns, .paidOut = m_paidOut, .settledBefore = m_settledBefore};
    std::ranges::copy(m_ofThisRun, std::back_inserter(content.noted));
    JournalSave::write(content);
}

} // namespace ruvid::sdk
