# Copies the shipped data folder QUELLE into ZIEL/data with the files' dates, leaving out its README.
file(COPY ${QUELLE}/ DESTINATION ${ZIEL}/data PATTERN README.md EXCLUDE)
