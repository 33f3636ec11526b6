#!/usr/bin/python3
# Reads an HL7 v2 message with python-hl7, a reader independent of Kel's, and
# prints it as JSON: one [name, fields] per segment, fields[n] the list of
# field n's repetitions, each the list of its components, escapes undone.
import json
import sys

import hl7

text = open(sys.argv[1], encoding="utf-8", newline="").read()
message = hl7.parse(text)
segments = []
for segment in message:
    name = str(segment[0])
    fields = [[]]
    for n in range(1, len(segment)):
        if name == "MSH" and n <= 2:
            fields.append([[str(segment[n])]])
            continue
        field = segment[n]
        reps = []
        if isinstance(field, str):
            reps.append([message.unescape(field)])
        else:
            for rep in field:
                if isinstance(rep, str):
                    reps.append([message.unescape(rep)])
                else:
                    reps.append([message.unescape(str(c)) for c in rep])
        fields.append(reps)
    segments.append([name, fields])
json.dump(segments, sys.stdout, ensure_ascii=False)
