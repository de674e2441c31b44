"""Tests of the rules that the game tables are held to."""

import unittest

from media import table_rules
from media.tables import read_tables


class Rules(unittest.TestCase):
    def faults_after(self, table: str, row: int, change: dict[str, str | None]) -> str:
        tables = read_tables("en_US")
        changed = tables[table][row] | change
        tables[table][row] = {field: value for field, value in changed.items() if value is not None}
        return "\n".join(table_rules.faults(tables, pictures_in=lambda folder: set()))

    def test_a_broken_row_is_named(self):
        cases = [
            ("mineShaftList", 2, {"floor": "40"}, "floors must count from 1"),
            ("mineShaftList", 4, {"unlockTimeSeconds": None}, "floor 5 has a count-down"),
            ("mineShaftList", 1, {"newPropNumber": "lots"}, "newPropNumber is not an amount"),
            ("minePrestigeList", 1, {"level": "1"}, "2 rows of minePrestigeList"),
            ("minePrestigeList", 0, {"incomeFactor": None}, "lacks incomeFactor"),
            ("workplaceBoostList", 3, {"type": "2"}, "must stand together"),
            ("workplaceBoostList", 3, {"workers": "1"}, "crew of kind 1 shrinks"),
            ("directorList", 0, {"effectType": "4"}, "kind 1 has no effect 4"),
            ("directorList", 0, {"skillIconRes": "77"}, "picture 'buff77'"),
            ("directorNameList", 254, {"id": "256"}, "needs row 255"),
            ("socialPaymentProductList", -1, {"providerProductId": "pack.7"}, "does not end in a number"),
        ]
        for table, row, change, fault in cases:
            with self.subTest(fault):
                self.assertNotIn(fault, self.faults_after(table, row, {}))
                self.assertIn(fault, self.faults_after(table, row, change))
